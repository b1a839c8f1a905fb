/*
 * Spends one restart on each fail until none is left. The session record gets the count from
 * before the fail, and the graph's counter is lowered afterwards.
 */
#include "framework/game_core/states/level_fail_state.h"

#include "framework/game_core/game_core_data_model.h"
#include "framework/storage/user.h"

namespace framework {

void LevelFailState::PreConfigurateSessionData(SessionArgs& session) {
  session.IsWin = false;
  session.RestartsCount = Animator->GetInteger(GameState::Parameters::Restarts);
}

void LevelFailState::OnEnter() {
  LevelEndState::OnEnter();
  TryShowResultScreen();
  const int restarts = GameCoreDataModel->LastSessionData->RestartsCount;
  if (restarts <= 0) return OnTrackEvent();
  // From a counter of 1, a fail records 1 and leaves 0; the next fail records 0, sends the event
  // and leaves the counter alone.
  Animator->SetInteger(GameState::Parameters::Restarts, restarts - 1);
}

void LevelFailState::OnLevelRestart() {
  Animator->SetTrigger(GameState::OnLevelRestart);
  User->IncAttemptsCount();
}

}  // namespace framework
