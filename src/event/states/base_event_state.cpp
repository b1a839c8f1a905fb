#include "event/states/base_event_state.h"

#include <utility>

#include "engine/inject/container.h"
#include "event/scheduling/event_level_loader.h"
#include "event/scheduling/level_event_data.h"
#include "event/states/folding_panel_controller.h"
#include "event/waves/event_level_controller.h"
#include "flow/screens/toolkit/panel_requests.h"
#include "framework/core/analytics/analytics.h"
#include "framework/ui/ui_manager.h"
#include "gameplay/level/game_data_model.h"
#include "gameplay/util/ui_panels.h"

namespace event {

namespace UIPanels = gameplay::UIPanels;

void BaseEventState::Inject(engine::Container& container) {
  BaseGameState::Inject(container);
  uiManager = container.Resolve<framework::UIManager>();
  analytics = container.Resolve<framework::IAnalytics>();
  foldingPanelController = container.Resolve<FoldingPanelController>();
  levelEventData = container.Resolve<LevelEventData>();
  eventLevelLoader = container.Resolve<EventLevelLoader>();
  gameDataModel = container.Resolve<gameplay::GameDataModel>();
}

bool BaseEventState::TryBeginLeaving() { return !std::exchange(leaving, true); }

void BaseEventState::LeaveFolded(engine::Callback<> covered) {
  if (TryBeginLeaving()) foldingPanelController->FoldIn(std::move(covered));
}

void BaseEventState::GoToMenu() {
  flow::HideIfShown(*uiManager, UIPanels::AbilityShopPanel);
  flow::HideIfShown(*uiManager, UIPanels::EventProgressTrackerPanel);
  Animator->SetTrigger(framework::GameState::ToMenu);
}

EventLevelController& BaseEventState::Level() const {
  return *gameDataModel->EventCurrentLevel.As<EventLevelController>();
}

int BaseEventState::LevelNumber() const { return eventLevelLoader->PlayedLevelNumber(); }

}  // namespace event
