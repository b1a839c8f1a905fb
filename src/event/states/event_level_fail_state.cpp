#include "event/states/event_level_fail_state.h"

#include "event/scheduling/level_event_data.h"
#include "event/waves/event_level_controller.h"
#include "flow/screens/toolkit/panel_requests.h"
#include "framework/core/analytics/analytics.h"
#include "framework/ui/ui_manager.h"
#include "gameplay/util/ui_panels.h"

namespace event {

namespace UIPanels = gameplay::UIPanels;

void EventLevelFailState::OnEnter() {
  flow::HideIfShown(*uiManager, UIPanels::EventGamePanel);
  analytics->CustomEvent("bonus_fail_level", {{"attempts_count", levelEventData->Data().AttemptsCount},
                                              {"step_number", Level().CurrentStep() + 1},
                                              {"bonus_level_number", LevelNumber()}});
  uiManager->ShowPanel(UIPanels::EventDefeatPanel);
}

void EventLevelFailState::OnLevelRestart() {
  if (!TryBeginLeaving()) return;
  uiManager->HidePanel(UIPanels::EventDefeatPanel);
  Animator->SetTrigger(framework::GameState::OnLevelRestart);
  levelEventData->IncreaseAttemptsCount();
  Level().Revive();
}

void EventLevelFailState::OnReturnToMenu() {
  if (!TryBeginLeaving()) return;
  uiManager->HidePanel(UIPanels::EventDefeatPanel);
  GoToMenu();
}

void EventLevelFailState::LeaveForHub() {
  uiManager->HidePanel(UIPanels::EventDefeatPanel);
  Animator->SetTrigger(framework::GameState::OnNext);
}

}  // namespace event
