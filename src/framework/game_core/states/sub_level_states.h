#pragma once

#include "framework/game_core/states/base_game_state.h"

namespace framework {

class LevelInfo;

/// Shows the target sub-level, and lasts while it is played.
class SubLevelStartState : public BaseGameState {
 protected:
  void OnEnter() override;
  void OnLevelComplete() override { CompleteSubLevel(); }

  virtual void LoadLevel();
  /// Gets null when the level could not be loaded.
  virtual void OnLevelShowed(LevelInfo*) {}
  virtual void OnLevelFail() { Animator->SetTrigger(GameState::OnLevelFail); }
};

/// Passed through after each sub-level, so that the graph can choose between the next one and the level's end.
class SubLevelCompleteState : public BaseGameState {
 protected:
  void OnEnter() override { Animator->SetTrigger(GameState::OnNext); }
};

}  // namespace framework
