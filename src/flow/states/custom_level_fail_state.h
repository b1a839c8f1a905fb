#pragma once

#include "framework/game_core/states/level_fail_state.h"

namespace framework {
class UIManager;
}
namespace gameplay {
class CustomGameConfig;
class GameDataModel;
}  // namespace gameplay

namespace flow {

/// The player has died, and is either revived in place or gives up; only the first answer counts. The level is
/// reported as failed only on giving up.
class CustomLevelFailState final : public framework::LevelFailState {
 public:
  void Inject(engine::Container& container) override;

 private:
  void OnEnter() override;
  void OnLevelRestart() override;
  void OnReturnToMenu() override;
  void OnTrackEvent() override;
  const char* DefeatPanelId() const;

  engine::Ref<framework::UIManager> UiManager;
  engine::Ref<gameplay::CustomGameConfig> CustomGameConfig;
  engine::Ref<gameplay::GameDataModel> GameDataModel;
  bool answered = false;
};

}  // namespace flow
