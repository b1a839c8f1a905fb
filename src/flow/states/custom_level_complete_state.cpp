/*
 * Runs the end of a won level: haptic, signal, HUD away, level advanced, then an interstitial with
 * the result screen behind it. The result and the reset of the room index wait for the
 * interstitial's callback. Tracking reports the attempts and then clears them.
 */
#include "flow/states/custom_level_complete_state.h"

#include "engine/inject/container.h"
#include "flow/distributor/interstitial.h"
#include "flow/screens/toolkit/panel_requests.h"
#include "framework/core/ads/ads.h"
#include "framework/core/analytics/analytics.h"
#include "framework/storage/user.h"
#include "framework/ui/ui_manager.h"
#include "gameplay/effects/haptic_queue.h"
#include "gameplay/level/game_data_model.h"
#include "gameplay/level/level_controller.h"
#include "gameplay/level/level_data.h"
#include "gameplay/signals/game_signals.h"
#include "gameplay/util/custom_game_config.h"
#include "gameplay/util/ui_panels.h"

namespace flow {

void CustomLevelCompleteState::Inject(engine::Container& container) {
  LevelCompleteState::Inject(container);
  UiManager = container.Resolve<framework::UIManager>();
  Ads = container.Resolve<framework::IAds>();
  LevelData = container.Resolve<gameplay::LevelData>();
  CustomGameConfig = container.Resolve<gameplay::CustomGameConfig>();
  gameDataModel = container.Resolve<gameplay::GameDataModel>();
}

void CustomLevelCompleteState::OnEnter() {
  gameplay::HapticQueue::EnqueueHaptic(gameplay::ImpactValue::ImpactMedium);
  Signals->TryFire<gameplay::LevelCompletedSignal>();
  // Also cancels a HUD that is still on its way in.
  HideIfShown(*UiManager, gameplay::UIPanels::GamePanel);
  AdvanceLevel();
  // Called by its class name, so an `OnEnter` of `LevelCompleteState` itself is not run.
  LevelEndState::OnEnter();
  TryShowInter(*Ads, "before_result_screen", {this, &CustomLevelCompleteState::OnInterstitialOver});
}

void CustomLevelCompleteState::OnInterstitialOver() {
  ShowResult();
  // Saved as 0 so that the next level begins at its first room.
  LevelData->SetCurrentRoomIndex(0);
  LevelData->Save();
}

void CustomLevelCompleteState::OnTrackEvent() {
  // Rooms count from 0 and steps from 1, so room index 4 is sent as step 5.
  Analytics->CustomEvent("game_complete_level", {{"attempts_count", User->Data().AttemptsCount},
                                                 {"coins_earned", CustomGameConfig->winReward},
                                                 {"step_number", gameDataModel->CurrentLevel->CurrentRoom() + 1}});
  // Cleared only after the event has read it; the next level counts from 0.
  User->Data().AttemptsCount = 0;
  User->Save();
}

}  // namespace flow
