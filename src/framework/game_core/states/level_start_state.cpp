/*
 * Prepares a level within a single entry: it empties the session record, counts the attempt,
 * resets the counters and sets the trigger to go on. A derived state that replaces
 * `SetLevelParams` can still call `ResetLevelCounters`.
 */
#include "framework/game_core/states/level_start_state.h"

#include "framework/core/analytics/analytics.h"
#include "framework/game_core/game_core_config.h"
#include "framework/game_core/game_core_data_model.h"
#include "framework/storage/user.h"

namespace framework {

void LevelStartState::Inject(engine::Container& container) {
  BaseGameState::Inject(container);
  Analytics = container.Resolve<IAnalytics>();
}

void LevelStartState::OnEnter() {
  GameCoreDataModel->LastSessionData->Clear();
  User->IncAttemptsCount();
  SetLevelParams();
  Animator->SetTrigger(GameState::OnNext);
}

void LevelStartState::SetLevelParams() {
  ResetLevelCounters();
  Analytics->CustomEvent("game_start_level");
}

void LevelStartState::ResetLevelCounters() {
  const int levelIndex = User->Data().CurrentLevelIndex.Value();
  // Indexes count from 0 and numbers from 1, so index 4 is level 5.
  User->Data().CurrentLevelNumber = levelIndex + 1;
  User->Data().CurrentSubLevel.Set(0);
  User->Save();

  const auto& subLevels = GameConfig->LevelsConfig->GetLevelConfig(levelIndex).SubLevels;
  // Both parameters hold what is left: `CompleteSubLevel` takes one from the first, and a fail
  // takes one from the second.
  Animator->SetInteger(GameState::Parameters::SubLevels, static_cast<int>(subLevels.size()));
  Animator->SetInteger(GameState::Parameters::Restarts, GameConfig->Restarts);
}

}  // namespace framework
