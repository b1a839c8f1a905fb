#pragma once

#include "framework/game_core/states/level_start_state.h"

namespace framework {
class UIManager;
}
namespace gameplay {
class GameDataModel;
}

namespace flow {

/// Shows the HUD and starts the level that stood behind the menu.
class CustomLevelStartState final : public framework::LevelStartState {
 public:
  void Inject(engine::Container& container) override;

 private:
  void OnEnter() override;
  void SetLevelParams() override;

  engine::Ref<framework::UIManager> UiManager;
  engine::Ref<gameplay::GameDataModel> GameDataModel;
};

}  // namespace flow
