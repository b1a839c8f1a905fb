/*
 * Puts up the game panel and starts the level that the shared data model holds. `CurrentLevel`
 * must be set before this state is entered, as it is used here unchecked; the menu state waits for
 * it when it goes on by itself.
 */
#include "flow/states/custom_level_start_state.h"

#include "engine/inject/container.h"
#include "flow/screens/toolkit/panel_requests.h"
#include "framework/core/analytics/analytics.h"
#include "framework/ui/ui_manager.h"
#include "gameplay/level/game_data_model.h"
#include "gameplay/level/level_controller.h"
#include "gameplay/util/ui_panels.h"

namespace flow {

void CustomLevelStartState::Inject(engine::Container& container) {
  LevelStartState::Inject(container);
  UiManager = container.Resolve<framework::UIManager>();
  GameDataModel = container.Resolve<gameplay::GameDataModel>();
}

void CustomLevelStartState::OnEnter() {
  LevelStartState::OnEnter();
  ShowUnlessShown(*UiManager, gameplay::UIPanels::GamePanel);
  GameDataModel->CurrentLevel->StartLevel();
}

void CustomLevelStartState::SetLevelParams() {
  ResetLevelCounters();
  // A `CurrentRoom()` of 4 is sent as step 5.
  Analytics->CustomEvent("game_start_level", {{"step_number", GameDataModel->CurrentLevel->CurrentRoom() + 1}});
}

}  // namespace flow
