#pragma once

#include "framework/game_core/states/base_game_state.h"

namespace framework {

class UIManager;

/// Shows the menu panel until the player starts a level. A game without a menu passes straight through.
class MenuState : public BaseGameState {
 public:
  void Inject(engine::Container& container) override;

 protected:
  void OnEnter() override;
  void OnExit() override;
  void OnStateComplete() override { Animator->SetTrigger(GameState::OnNext); }

  engine::Ref<UIManager> UiManager;
};

}  // namespace framework
