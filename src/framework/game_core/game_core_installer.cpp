/*
 * Fills two containers: the game core's own one gets the data model, the resource loader factory,
 * the state manager proxy and the session signal, and the scene's one gets the `LevelLoader` found
 * there.
 */
#include "framework/game_core/game_core_installer.h"

#include "framework/game_core/game_core_data_model.h"
#include "framework/game_core/levels/level_loader.h"
#include "framework/game_core/state_manager_proxy.h"

namespace framework {

void GameCoreInstaller::InstallBindings(engine::Container& container) {
  ScriptableModuleInstaller::InstallBindings(container);
  BindData<GameCoreDataModel>();
  container.Bind<LevelResourceLoader::Factory>();
  container.Bind<StateManagerProxy>().As<IStateComplete, ILevelResult, ILevelExit, IGameState, IGameStateListener>();
  container.DeclareSignal<SessionArgs>();
}

void LevelLoaderInstaller::InstallBindings(engine::Container& container) { container.Bind<LevelLoader>().FromScene(); }

}  // namespace framework
