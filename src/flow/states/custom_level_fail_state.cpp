/*
 * Runs the defeat screen from entry to the player's answer. Entering swaps the game panel for the
 * defeat panel, and either answer hides it again. Both answers share the `answered` flag, which
 * only entering clears, so a second one does nothing. The panel's id is worked out anew for each
 * show and hide, so `defeatType` has to stay the same while the state lasts.
 */
#include "flow/states/custom_level_fail_state.h"

#include "engine/inject/container.h"
#include "flow/screens/defeat/defeat_panel_data.h"
#include "flow/screens/toolkit/panel_requests.h"
#include "framework/core/analytics/analytics.h"
#include "framework/storage/user.h"
#include "framework/ui/ui_manager.h"
#include "gameplay/level/game_data_model.h"
#include "gameplay/level/level_controller.h"
#include "gameplay/util/custom_game_config.h"
#include "gameplay/util/ui_panels.h"

namespace flow {

namespace UIPanels = gameplay::UIPanels;

void CustomLevelFailState::Inject(engine::Container& container) {
  LevelFailState::Inject(container);
  UiManager = container.Resolve<framework::UIManager>();
  CustomGameConfig = container.Resolve<gameplay::CustomGameConfig>();
  GameDataModel = container.Resolve<gameplay::GameDataModel>();
}

// Any `defeatType` other than 0 gives the B panel.
const char* CustomLevelFailState::DefeatPanelId() const {
  return CustomGameConfig->defeatType == 0 ? UIPanels::DefeatPanel_A : UIPanels::DefeatPanel_B;
}

void CustomLevelFailState::OnEnter() {
  answered = false;
  HideIfShown(*UiManager, UIPanels::GamePanel);
  // Calls `LevelEndState` by name, so an `OnEnter` of `LevelFailState` would be passed over.
  LevelEndState::OnEnter();
  const auto data = std::make_shared<DefeatPanelData>();
  data->DeathType = gameplay::DeathDataProvider::DeathType();
  UiManager->ShowPanel(DefeatPanelId(), data);
}

void CustomLevelFailState::OnLevelRestart() {
  // The exchange sets the flag and returns its old value, so only the first call gets past.
  if (std::exchange(answered, true)) return;
  LevelFailState::OnLevelRestart();
  UiManager->HidePanel(DefeatPanelId());
  ShowUnlessShown(*UiManager, UIPanels::GamePanel);
  GameDataModel->CurrentLevel->Revive();
}

void CustomLevelFailState::OnReturnToMenu() {
  if (std::exchange(answered, true)) return;
  UiManager->HidePanel(DefeatPanelId());
  if (CustomGameConfig->defeatType == gameplay::CustomGameConfig::kDefeatResetsRooms) {
    GameDataModel->CurrentLevel->ResetProgress();
  }
  OnTrackEvent();
  LevelFailState::OnReturnToMenu();
}

void CustomLevelFailState::OnTrackEvent() {
  Analytics->CustomEvent("game_fail_level", {{"attempts_count", User->Data().AttemptsCount},
                                             {"step_number", GameDataModel->CurrentLevel->CurrentRoom() + 1}});
  // Zeroed only after the event above has taken the count.
  User->Data().AttemptsCount = 0;
  User->Save();
}

}  // namespace flow
