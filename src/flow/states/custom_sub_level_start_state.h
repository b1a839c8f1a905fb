#pragma once

#include "framework/game_core/states/base_game_state.h"

namespace flow {

/// Lasts while a level is played. It loads nothing, so a revive can come back to it. Of several endings in one frame
/// the graph takes one, and the others are forgotten.
class CustomSubLevelStartState : public framework::BaseGameState {
 protected:
  void OnEnter() override;
  void OnExit() override;
  void OnLevelComplete() override { CompleteSubLevel(); }
  void OnReturnToMenu() override;
  virtual void OnLevelFail();
};

}  // namespace flow
