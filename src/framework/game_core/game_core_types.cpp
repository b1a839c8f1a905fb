/*
 * Adds the game core's module, configs, components and states to the registry that it is given,
 * all in a single call. It keeps no state of its own.
 */
#include "framework/game_core/game_core_types.h"

#include "engine/assets/registry.h"
#include "framework/game_core/game_core_config.h"
#include "framework/game_core/game_core_installer.h"
#include "framework/game_core/game_core_module.h"
#include "framework/game_core/levels/level_loader.h"
#include "framework/game_core/levels/repeat_levels_config.h"
#include "framework/game_core/menu_panel.h"
#include "framework/game_core/states/level_complete_state.h"
#include "framework/game_core/states/level_fail_state.h"
#include "framework/game_core/states/level_start_state.h"
#include "framework/game_core/states/loading_state.h"
#include "framework/game_core/states/menu_state.h"
#include "framework/game_core/states/sub_level_states.h"

namespace framework {

void RegisterGameCoreTypes(engine::Registry& registry) {
  registry.Add<GameCoreModule, GameCoreConfig, GameCoreInstaller, GameCoreValidator, MenuPanel>();
  // `LevelInfo` and `LevelConfig` are here the scene component and its asset base, not the structs
  // of the same names nested in `LevelsConfigAddressable` and `LevelsConfig`.
  registry.Add<LevelLoader, LevelLoaderInstaller, LevelInfo, LevelConfig, LevelsConfig, LevelsConfigAddressable>();
  // `LevelsConfig` holds its repeat rule as a `RepeatLevelsConfig`; only these concrete rules are
  // added.
  registry.Add<RepeatQueueLevelsConfig, RepeatRandomLevelsConfig, RepeatRandomUniqueLevelsConfig>();
  registry.Add<LoadingState, MenuState, LevelStartState, SubLevelStartState, SubLevelCompleteState, LevelCompleteState,
               LevelFailState>();
}

}  // namespace framework
