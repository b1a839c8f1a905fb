/*
 * Ties the game core to its surroundings: it resolves its services once in `InjectFields`, and
 * `OnInit` then hooks the debug options and the default analytics parameters onto them. The
 * parameters are read from the user's data at each call, so they follow the player's progress.
 */
#include "framework/game_core/game_core_module.h"

#include "engine/core/global.h"
#include "engine/platform/debug_overlay.h"
#include "framework/game_core/debug_game.h"
#include "framework/game_core/game_core_config.h"
#include "framework/game_core/game_flow.h"
#include "framework/storage/user.h"

namespace framework {

void GameCoreModule::InjectFields(engine::Container& container) {
  Module::InjectFields(container);
  m_loadingState = container.Resolve<ILoadingState>();
  m_analytics = container.Resolve<IAnalytics>();
  m_user = container.Resolve<User>();
  Config = container.Resolve<GameCoreConfig>();
  m_debugGame = container.Create<DebugGame>();
}

void GameCoreModule::OnInit() {
  Module::OnInit();
  // The overlay gets a bare pointer; ownership stays with `m_debugGame`.
  engine::Global<engine::DebugOverlay>().AddOptionContainer(m_debugGame.get());
  m_analytics->ParametersFiller().emplace_back(this, &GameCoreModule::DefaultParameters);
}

bool GameCoreModule::NeedWaitLoadingScreen() { return !m_loadingState->IsComplete(); }

void GameCoreModule::DefaultParameters(AnalyticsParameters& parameters) const {
  parameters.Set("level_number", m_user->Data().CurrentLevelNumber);
  parameters.Set("sublevel_id", GetSublevelId());
  parameters.Set("coins", m_user->CoinsCount());
}

std::string GameCoreModule::GetSublevelId() const {
  const UserModel& user = m_user->Data();
  // Level numbers start at 1 and level indexes at 0, hence the subtraction.
  const auto& subLevels = Config->LevelsConfig->GetLevelConfig(user.CurrentLevelNumber - 1).SubLevels;
  // After a win the index has moved on, while the number still names the level that is being reported.
  const bool stillPlaying = user.CurrentLevelNumber - 1 == user.CurrentLevelIndex.Value();
  const int last = static_cast<int>(subLevels.size()) - 1;
  // With three sub-levels, number 5 and index 4, a position of 3 is clamped to 2. Once the index
  // is 5, the last sub-level is reported whatever the position. The clamp relies on every level
  // having a sub-level.
  return subLevels[stillPlaying ? std::clamp(user.CurrentSubLevel.Value(), 0, last) : last];
}

void GameCoreModule::PinDebugCategory(std::string_view category) {
  engine::Global<engine::DebugOverlay>().PinCategory(category, -1);
}

}  // namespace framework
