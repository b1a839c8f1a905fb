#include "event/states/event_sublevel_start_state.h"

#include "event/scheduling/event_level_loader.h"
#include "event/states/folding_panel_controller.h"
#include "event/waves/event_level_controller.h"
#include "flow/screens/toolkit/panel_requests.h"
#include "gameplay/util/ui_panels.h"

namespace event {

namespace UIPanels = gameplay::UIPanels;

void EventSublevelStartState::OnEnter() {
  WhileActive(LevelResult->OnLevelFailEvent.Add(this, &EventSublevelStartState::OnLevelFail));
  flow::ShowUnlessShown(*uiManager, UIPanels::CoinsPanel);
  flow::ShowUnlessShown(*uiManager, UIPanels::EventGamePanel);
}

void EventSublevelStartState::OnLevelComplete() {
  if (TryBeginLeaving()) Animator->SetTrigger(framework::GameState::OnLevelComplete);
}

void EventSublevelStartState::OnLevelFail() {
  if (TryBeginLeaving()) Animator->SetTrigger(framework::GameState::OnLevelFail);
}

void EventSublevelStartState::OnReturnToMenu() {
  if (!TryBeginLeaving()) return;
  Level().StopLevel();
  foldingPanelController->FoldIn({this, &EventSublevelStartState::LeaveForMenu});
}

void EventSublevelStartState::LeaveForMenu() {
  eventLevelLoader->UnloadLevel();
  // The HUD would do this a frame later, when the menu has already decided to keep the panel that is there.
  flow::HideIfShown(*uiManager, UIPanels::SettingsPanel);
  flow::HideIfShown(*uiManager, UIPanels::EventGamePanel);
  GoToMenu();
}

}  // namespace event
