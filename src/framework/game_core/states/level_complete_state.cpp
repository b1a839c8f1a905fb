#include "framework/game_core/states/level_complete_state.h"

#include "framework/core/analytics/analytics.h"
#include "framework/game_core/game_core_config.h"
#include "framework/game_core/levels/level_loader.h"
#include "framework/storage/user.h"

namespace framework {

void LevelCompleteState::Inject(engine::Container& container) {
  LevelEndState::Inject(container);
  CompleteListener = container.TryResolve<ILevelCompleteListener>();
}

void LevelCompleteState::OnEnter() {
  LevelEndState::OnEnter();
  AdvanceLevel();
  ShowResult();
}

void LevelCompleteState::AdvanceLevel() {
  UserModel& user = User->Data();
  // The last index that can be stored is kept, or the next start would take the win back with a warning.
  m_advanced = user.CurrentLevelIndex.Value() < UserModel::kLastLevelIndex;
  if (m_advanced) user.CurrentLevelIndex.Set(user.CurrentLevelIndex.Value() + 1);
  user.CurrentSubLevel.Set(0);
  User->Save();
}

void LevelCompleteState::ShowResult() {
  if (GameConfig->UnloadLevelBeforeResult) LevelLoader->TryHideCurrentLevel();
  if (GameConfig->LevelPreLoads) LevelLoader->Load(TargetLevelId());
  OnTrackEvent();
  if (CompleteListener) CompleteListener->OnLevelComplete(User->Data().CurrentLevelNumber);
  if (!TryShowResultScreen()) OnReturnToMenu();
}

void LevelCompleteState::OnLevelRestart() {
  UserModel& user = User->Data();
  if (std::exchange(m_advanced, false)) user.CurrentLevelIndex.Set(user.CurrentLevelIndex.Value() - 1);
  // So that the level start counts the replay as a first attempt.
  --user.AttemptsLevel;
  user.AttemptsCount = 1;
  User->Save();
  Animator->SetTrigger(GameState::OnNext);
}

}  // namespace framework
