#include "event/states/event_state.h"

#include "engine/inject/container.h"
#include "event/scheduling/event_config.h"
#include "event/scheduling/event_level_loader.h"
#include "event/scheduling/event_show_controller.h"
#include "event/scheduling/level_event_data.h"
#include "event/states/folding_panel_controller.h"
#include "event/ui/result/event_end_panel.h"
#include "flow/screens/toolkit/panel_requests.h"
#include "framework/game_core/levels/level_info.h"
#include "framework/game_core/levels/level_loader.h"
#include "framework/ui/ui_manager.h"
#include "gameplay/util/ui_panels.h"

namespace event {

namespace UIPanels = gameplay::UIPanels;

namespace {
/// Time for the map to be there when the cover opens.
constexpr float kUncoverDelay = 0.15f;
}  // namespace

void EventState::Inject(engine::Container& container) {
  BaseEventState::Inject(container);
  eventConfig = container.Resolve<EventConfig>();
  eventShowController = container.Resolve<EventShowController>();
}

void EventState::OnEnter() {
  flow::HideIfShown(*uiManager, UIPanels::EventProgressTrackerPanel);
  flow::HideIfShown(*uiManager, UIPanels::CoinsPanel);
  if (!eventShowController->EventAvailable()) return LeaveFolded({this, &EventState::LeaveTimedOut});

  const bool levelLeft = levelEventData->Data().CurrentLevel < eventConfig->LevelCount();
  if (levelLeft || eventShowController->HasReward()) return ShowMap(kUncoverDelay);
  ShowMap(0);
  ShowCompleted();
}

void EventState::ShowMap(float uncoverDelay) {
  foldingPanelController->HideFoldingPanel(uncoverDelay);
  uiManager->ShowPanel(UIPanels::EventMapPanel);
}

void EventState::ShowCompleted() {
  eventShowController->EndEvent();
  WhileActive(uiManager->EventPanelHide.Add(this, &EventState::OnPanelHidden));
  uiManager->ShowPanel(UIPanels::EventEndPanel, EventEndPanelData::Completed());
}

void EventState::OnPanelHidden(const std::string& panelId) {
  if (panelId == UIPanels::EventEndPanel) OnReturnToMenu();
}

void EventState::LeaveTimedOut() {
  flow::HideIfShown(*uiManager, UIPanels::EventMapPanel);
  eventLevelLoader->UnloadLevel();
  uiManager->ShowPanel(UIPanels::EventEndPanel, EventEndPanelData::TimeOff());
  foldingPanelController->HideFoldingPanel(0);
  GoToMenu();
}

void EventState::LeaveForMenu() {
  flow::HideIfShown(*uiManager, UIPanels::EventMapPanel);
  eventLevelLoader->UnloadLevel();
  GoToMenu();
}

void EventState::LoadLevel() {
  // The event may have ended while the cover was closing.
  const bool hasLevel = eventConfig->GetLevel(levelEventData->Data().CurrentLevel) != nullptr;
  if (!eventShowController->EventAvailable() || !hasLevel) return LeaveForMenu();

  // This unloads every scene but the game's own, so the event level that was won last goes too.
  LevelLoader->CurrentLevel()->DeInitialize();
  flow::HideIfShown(*uiManager, UIPanels::EventMapPanel);
  eventLevelLoader->LoadCurrentLevel({this, &EventState::LevelLoaded});
}

void EventState::LevelLoaded() {
  flow::HideIfShown(*uiManager, UIPanels::FoldingPanel);
  Animator->SetTrigger(framework::GameState::OnNext);
}

}  // namespace event
