/*
 * Fills the containers that a main-mode level, the combat tuning and the project resolve their
 * objects from. Each step of the level installer runs the base class's step first and then adds
 * the main mode's own classes, most of them bound to the interface that shared code asks for.
 */
#include "gameplay/level/installers.h"

#include "engine/assets/fields.h"
#include "gameplay/enemies/npc_behaviour_settings.h"
#include "gameplay/hitboxes/hitbox_settings.h"
#include "gameplay/level/debug_controller.h"
#include "gameplay/level/level_controller.h"
#include "gameplay/level/level_view.h"
#include "gameplay/level/scene_loader.h"
#include "gameplay/level/stray_enemy_watch.h"
#include "gameplay/player/player_controller.h"
#include "gameplay/player/player_health.h"
#include "gameplay/player/player_settings.h"

namespace gameplay {

void LevelInstaller::InstallBindings(engine::Container& container) {
  // The flag is global and outlives the scene, so a main-mode level opened after an event level
  // has to clear it.
  DebugController::IsEvent() = false;
  BaseLevelInstaller::InstallBindings(container);
}

void LevelInstaller::BindLevel(engine::Container& container) {
  BaseLevelInstaller::BindLevel(container);
  // LevelController resolves this same view as LevelView, to reach the rooms that the base class
  // does not know.
  container.Bind<LevelView>().As<BaseLevelView>().FromScene();
  container.Bind<LevelController>().As<IBaseLevelController>();
}

void LevelInstaller::BindPlayer(engine::Container& container) {
  BaseLevelInstaller::BindPlayer(container);
  container.Bind<PlayerController>().As<IBasePlayerController>();
  container.Bind<LevelPlayerHpController>().As<IPlayerHealth>();
}

void LevelInstaller::BindOtherControllers(engine::Container& container) {
  BaseLevelInstaller::BindOtherControllers(container);
  container.Bind<StrayEnemyWatch>();
}

void SettingsInstaller::Describe(engine::Fields& fields) {
  fields("playerSettings", playerSettings);
  fields("npcBehaviourSettings", npcBehaviourSettings);
  fields("hitboxSettings", hitboxSettings);
}

void SettingsInstaller::InstallBindings(engine::Container& container) {
  container.BindInstance(playerSettings);
  container.BindInstance(npcBehaviourSettings);
  container.BindInstance(hitboxSettings);
}

void ProjectInstaller::InstallBindings(engine::Container& container) { container.Bind<SceneLoader>(); }

}  // namespace gameplay
