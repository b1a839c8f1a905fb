/*
 * Registers the services of a level in eight steps that run in a fixed order. Each step is
 * virtual, so a derived installer can extend or replace one and leave the rest alone. The player's
 * visual, the shooting and the floor are built from templates that are filled in through the
 * described fields; the other services are bound by type alone.
 */
#include "gameplay/level/base_level_installer.h"

#include "engine/assets/fields.h"
#include "gameplay/effects/death_hole_particle.h"
#include "gameplay/effects/floor_controller.h"
#include "gameplay/enemies/behaviours/boss_npc_behaviour.h"
#include "gameplay/enemies/behaviours/hostile_melee_npc_behaviour.h"
#include "gameplay/enemies/behaviours/hostile_npc_behaviour.h"
#include "gameplay/enemies/behaviours/hostile_shooting_npc_behaviour.h"
#include "gameplay/enemies/npc_container.h"
#include "gameplay/enemies/shooting/shoot_controller.h"
#include "gameplay/level/debug_controller.h"
#include "gameplay/player/player_entity_visual.h"
#include "gameplay/skins/skins_spawn_controller.h"
#include "gameplay/weapons/drill_controller.h"
#include "gameplay/weapons/hook_controller.h"
#include "gameplay/weapons/weapons_controller.h"

namespace gameplay {

void BaseLevelInstaller::Describe(engine::Fields& fields) {
  fields("playerVisualTemplate", playerVisualTemplate);
  fields("shootController", shootController);
  fields("floorController", floorController);
}

// Moving a step changes when its services initialize and tick. As it stands, what a mode binds for
// its level comes before the player, the weapons and the enemies, and the debug controller comes
// last.
void BaseLevelInstaller::InstallBindings(engine::Container& container) {
  BindLevel(container);
  BindPlayer(container);
  BindSkins(container);
  BindWeapons(container);
  BindNPCBehaviours(container);
  BindEffects(container);
  BindOtherControllers(container);
  BindDebug(container);
}

// An override that does not call this one loses the player's visual, as nothing else here binds
// it.
void BaseLevelInstaller::BindPlayer(engine::Container& container) {
  container.Bind<PlayerEntityVisual>().FromTemplate(playerVisualTemplate).Eager();
}

void BaseLevelInstaller::BindSkins(engine::Container& container) { container.Bind<SkinsSpawnController>(); }

void BaseLevelInstaller::BindWeapons(engine::Container& container) {
  // These three initialize and tick in the order written, with the general controller ahead of the
  // drill and the hook.
  container.Bind<WeaponsController>();
  container.Bind<DrillController>();
  container.Bind<HookController>();
}

void BaseLevelInstaller::BindNPCBehaviours(engine::Container& container) {
  container.Bind<HostileNpcBehaviour>();
  container.Bind<HostileShootingNpcBehaviour>();
  container.Bind<BossNpcBehaviour>();
  container.Bind<HostileMeleeNpcBehaviour>();
}

void BaseLevelInstaller::BindEffects(engine::Container& container) {
  container.Bind<DeathHoleParticleProvider>().Eager();
}

void BaseLevelInstaller::BindOtherControllers(engine::Container& container) {
  container.Bind<NpcContainer>();
  // Not eager, unlike the floor below, so nothing here asks for it to be built up front.
  container.Bind<ShootController>().FromTemplate(shootController);
  container.Bind<FloorController>().FromTemplate(floorController).Eager();
}

void BaseLevelInstaller::BindDebug(engine::Container& container) {
  // The flag is read once, while the container is being filled; changing it later neither adds nor
  // removes the controller. `CustomLevelInfo` clears it before it starts loading a configured
  // level.
  if (DebugController::IsDebug()) container.Bind<DebugController>();
}

}  // namespace gameplay
