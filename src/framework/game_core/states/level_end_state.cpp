/*
 * Passes one session record through the end of a level: the derived state fills in the outcome,
 * the signal's receivers add to it, and the result screen gets it. Derived states call this entry
 * before they open the screen, so that the additions are in place by then.
 */
#include "framework/game_core/states/level_end_state.h"

#include "framework/core/analytics/analytics.h"
#include "framework/game_core/game_core_data_model.h"
#include "framework/game_core/levels/level_loader.h"
#include "framework/modules/registry/modules_controller.h"
#include "framework/storage/user.h"

namespace framework {

void LevelEndState::Inject(engine::Container& container) {
  BaseGameState::Inject(container);
  Signals = container.Resolve<engine::SignalBus>();
  Analytics = container.Resolve<IAnalytics>();
  ModulesController = container.Resolve<framework::ModulesController>();
}

void LevelEndState::OnEnter() {
  SessionArgs& session = *GameCoreDataModel->LastSessionData;
  // The outcome goes in before the signal is fired, since receivers may read it but not set it.
  PreConfigurateSessionData(session);
  Signals->TryFire(session);
}

void LevelEndState::OnExit() {
  // After a win with `UnloadLevelBeforeResult` this is the second such call.
  if (NeedHideLevelOnExit()) LevelLoader->TryHideCurrentLevel();
}

bool LevelEndState::TryShowResultScreen() {
  return ModulesController->TryShowModule("ResultScreenModule", GameCoreDataModel->LastSessionData) != nullptr;
}

void LevelEndState::TrackAttempts(std::string_view eventName) {
  Analytics->CustomEvent(eventName, {{"attempts_count", User->Data().AttemptsCount}});
}

}  // namespace framework
