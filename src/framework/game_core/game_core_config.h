#pragma once

#include <memory>
#include <string>

#include "framework/game_core/levels/levels_config.h"
#include "framework/game_core/levels/levels_config_addressable.h"

namespace framework {

class User;

/// The settings of the game's flow, and its levels.
class GameCoreConfig final : public RemoteConfig {
 public:
  void Describe(engine::Fields& fields) override;
  void OnContentRead() override;
  void Inject(engine::Container& container) override;

  /// Hides a won level before the result screen opens.
  bool UnloadLevelBeforeResult = false;
  /// Loads the next level's asset ahead: during start-up, and behind the result screen.
  bool LevelPreLoads = true;
  bool ShowMenu = true;
  bool ShowLevelOnMenu = false;
  bool ShowRateUs = true;
  /// How often a level may be restarted before it counts as failed.
  int Restarts = 0;
  std::shared_ptr<framework::LevelsConfig> LevelsConfig;
  std::shared_ptr<framework::LevelsConfigAddressable> LevelsConfigAddressable;
};

namespace UserExtension {
/// The id of the sub-level that the user is to play next. A position past the level's end is logged, gives its first
/// sub-level and is saved as that.
std::string GetTargetLevelId(User& user, const GameCoreConfig& config);
}  // namespace UserExtension

}  // namespace framework
