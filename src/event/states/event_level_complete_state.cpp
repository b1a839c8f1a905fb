#include "event/states/event_level_complete_state.h"

#include "engine/inject/container.h"
#include "engine/inject/signal_bus.h"
#include "event/scheduling/level_event_data.h"
#include "event/waves/event_level_controller.h"
#include "flow/distributor/interstitial.h"
#include "flow/screens/toolkit/panel_requests.h"
#include "framework/core/ads/ads.h"
#include "framework/core/analytics/analytics.h"
#include "framework/game_core/game_core_data_model.h"
#include "framework/ui/ui_manager.h"
#include "gameplay/signals/game_signals.h"
#include "gameplay/util/custom_game_config.h"
#include "gameplay/util/ui_panels.h"

namespace event {

namespace UIPanels = gameplay::UIPanels;

void EventLevelCompleteState::Inject(engine::Container& container) {
  BaseEventState::Inject(container);
  signalBus = container.Resolve<engine::SignalBus>();
  ads = container.Resolve<framework::IAds>();
  customGameConfig = container.Resolve<gameplay::CustomGameConfig>();
}

void EventLevelCompleteState::OnEnter() {
  GameCoreDataModel->LastSessionData->IsWin = true;
  Level().StopLevel();
  signalBus->TryFire(gameplay::LevelCompletedSignal{});
  flow::HideIfShown(*uiManager, UIPanels::EventGamePanel);
  ReportWin();
  levelEventData->NextLevel();
  flow::TryShowInter(*ads, "before_result_screen", {this, [this] { uiManager->ShowPanel(UIPanels::EventWinPanel); }});
}

void EventLevelCompleteState::ReportWin() {
  analytics->CustomEvent("bonus_complete_level", {{"attempts_count", levelEventData->Data().AttemptsCount},
                                                  {"step_number", Level().StepCount()},
                                                  {"coins_earned", customGameConfig->GetClaimReward(true)},
                                                  {"bonus_level_number", LevelNumber()}});
}

void EventLevelCompleteState::LeaveForHub() {
  uiManager->HidePanel(UIPanels::EventWinPanel);
  Animator->SetTrigger(framework::GameState::OnNext);
}

void EventLevelCompleteState::OnReturnToMenu() {
  if (!TryBeginLeaving()) return;
  uiManager->HidePanel(UIPanels::EventWinPanel);
  GoToMenu();
}

}  // namespace event
