/*
 * Reads the game core's settings, links the level config to its table and picks the sub-level a
 * user starts in. Inject and GetTargetLevelId use LevelsConfig without a check of their own, so
 * they rely on OnContentRead having passed.
 */
#include "framework/game_core/game_core_config.h"

#include "framework/storage/user.h"

namespace framework {

void GameCoreConfig::Describe(engine::Fields& fields) {
  fields("UnloadLevelBeforeResult", UnloadLevelBeforeResult);
  fields("LevelPreLoads", LevelPreLoads);
  fields("ShowMenu", ShowMenu);
  fields("ShowLevelOnMenu", ShowLevelOnMenu);
  fields("ShowRateUs", ShowRateUs);
  fields("Restarts", Restarts);
  fields("m_levelsConfig", LevelsConfig);
  fields("m_levelsConfigAddressable", LevelsConfigAddressable);
}

void GameCoreConfig::OnContentRead() {
  // Stops at loading time, with the content's own field names in the message, before a null config
  // can be used.
  if (!LevelsConfig || !LevelsConfigAddressable) {
    throw engine::ContentError("m_levelsConfig and m_levelsConfigAddressable must both be set");
  }
  LevelsConfig->UseTable(LevelsConfigAddressable);
}

void GameCoreConfig::Inject(engine::Container& container) { container.InjectInto(*LevelsConfig); }

std::string UserExtension::GetTargetLevelId(User& user, const GameCoreConfig& config) {
  const int level = user.Data().CurrentLevelIndex.Value();
  const int position = user.Data().CurrentSubLevel.Value();
  const std::vector<std::string>& subLevels = config.LevelsConfig->GetLevelConfig(level).SubLevels;
  // The signed comparison rejects negative positions too. With three sub-levels 0 to 2 pass, while
  // 3 or -1 is logged and reset to 0.
  if (position >= 0 && position < std::ssize(subLevels)) return subLevels[position];

  engine::LogError("Can't start levelIndex({0}) with subLevelIndex({1}), because total sublevels {2}", level, position,
                   subLevels.size());
  // The first sub-level is the one played, so the record says so from now on and the next start finds it whole.
  user.Data().CurrentSubLevel.Set(0);
  user.Save();
  // Requires a level with at least one sub-level.
  return subLevels.front();
}

}  // namespace framework
