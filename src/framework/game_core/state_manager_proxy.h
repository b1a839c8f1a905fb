#pragma once

#include "framework/game_core/base_game_state_event.h"
#include "framework/game_core/game_flow.h"

namespace framework {

/// The go-between of the game's states and everything else. It lives in the project's container, so it can be reached
/// before the scene with the state machine has loaded.
class StateManagerProxy final : public engine::Object,
                                public IStateComplete,
                                public ILevelResult,
                                public ILevelExit,
                                public IGameState,
                                public IGameStateListener {
 public:
  void OnStateComplete() override { OnStateCompleteEvent.Raise(); }
  void OnLevelComplete() override { OnLevelCompleteEvent.Raise(); }
  void OnLevelRestart() override { OnLevelRestartEvent.Raise(); }
  void OnLevelFail() override { OnLevelFailEvent.Raise(); }
  void OnReturnToMenu() override { OnReturnToMenuEvent.Raise(); }

  BaseGameState* CurrentState() const override { return m_currentState; }
  BaseGameState* PreviewState() const override { return m_previewState; }

  void OnStateEnter(BaseGameState& state) override;
  void OnStateExit(BaseGameState& state) override;

  BaseGameStateEvent StateEnterSubscribers;
  BaseGameStateEvent StateExitSubscribers;

 private:
  engine::Ref<BaseGameState> m_currentState;
  engine::Ref<BaseGameState> m_previewState;
};

}  // namespace framework
