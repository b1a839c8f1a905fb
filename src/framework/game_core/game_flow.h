#pragma once

#include "engine/core/event.h"

// How gameplay and screens report to the game state that is active. A report is heard inside the call, and is lost if
// no state is listening. `StateManagerProxy` stands behind all of these but `ILoadingState`.
namespace framework {

class BaseGameState;

class IStateComplete {
 public:
  virtual ~IStateComplete() = default;
  /// The current step is over: the player has pressed "play" or "next".
  virtual void OnStateComplete() = 0;

  engine::Event<> OnStateCompleteEvent;
};

class ILevelResult {
 public:
  virtual ~ILevelResult() = default;
  virtual void OnLevelComplete() = 0;
  /// A revive after a fail, or a replay after a win.
  virtual void OnLevelRestart() = 0;
  virtual void OnLevelFail() = 0;

  engine::Event<> OnLevelCompleteEvent;
  engine::Event<> OnLevelRestartEvent;
  engine::Event<> OnLevelFailEvent;
};

class ILevelExit {
 public:
  virtual ~ILevelExit() = default;
  virtual void OnReturnToMenu() = 0;

  engine::Event<> OnReturnToMenuEvent;
};

class IGameState {
 public:
  virtual ~IGameState() = default;
  /// Null before the first state, and between an exit and the next entry.
  virtual BaseGameState* CurrentState() const = 0;
  /// The state that was left last, if any.
  virtual BaseGameState* PreviewState() const = 0;
};

/// Only `BaseGameState` calls these.
class IGameStateListener {
 public:
  virtual ~IGameStateListener() = default;
  virtual void OnStateEnter(BaseGameState& state) = 0;
  virtual void OnStateExit(BaseGameState& state) = 0;
};

class ILoadingState {
 public:
  virtual ~ILoadingState() = default;
  /// True for good once the flow has left its loading state.
  virtual bool IsComplete() const = 0;
};

}  // namespace framework
