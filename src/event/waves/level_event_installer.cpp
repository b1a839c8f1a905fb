/*
 * Registers what an event level is made of: its view and controller, item drops, the turret and
 * the player. BindLevel and BindPlayer run the base bindings first and then add the event's own,
 * mostly under gameplay interfaces, so that shared code can resolve them without knowing the
 * event's types.
 */
#include "event/waves/level_event_installer.h"

#include "event/waves/drops/factory_item.h"
#include "event/waves/drops/level_item_spawn_controller.h"
#include "event/waves/event_level_controller.h"
#include "event/waves/event_level_view.h"
#include "event/waves/player/event_player_controller.h"
#include "event/waves/player/event_player_hp_controller.h"
#include "event/waves/turret/turrent_spawn_point.h"
#include "event/waves/turret/turret_bullet.h"
#include "event/waves/turret/turret_controller.h"
#include "event/waves/turret/turret_shoot_controller.h"
#include "gameplay/enemies/npc_explosion_controller.h"
#include "gameplay/level/debug_controller.h"

namespace event {

void LevelEventInstaller::Describe(engine::Fields& fields) {
  BaseLevelInstaller::Describe(fields);
  fields("bulletPrefab", bulletPrefab);
}

void LevelEventInstaller::BindLevel(engine::Container& container) {
  // IsEvent() hands back a reference, so this sets the shared flag. It comes before the base
  // bindings, so whatever they run already reads it as set.
  gameplay::DebugController::IsEvent() = true;
  BaseLevelInstaller::BindLevel(container);
  container.Bind<EventLevelView>().As<gameplay::BaseLevelView>().FromScene();
  container.Bind<EventLevelController>().As<gameplay::IBaseLevelController>();
  container.Bind<LevelItemSpawnController>();
  container.Bind<LevelItemFactory>().As<FactoryItem::Factory>();
  container.Bind<gameplay::NPCExplosionController>();
  BindTurret(container);
}

void LevelEventInstaller::BindTurret(engine::Container& container) {
  container.Bind<TurretShootController>();
  container.Bind<TurretController>();
  // The factory needs the bullet template, which is content of this installer and not a binding.
  // The lambda captures its own copy and passes it on when the factory is created.
  container.Bind<TurretBullet::Factory>().From(
      [source = bulletPrefab](engine::Container& level) { return level.Create<TurretBullet::Factory>(source); });
  container.Bind<TurrentSpawnPoint>().FromScene();
}

void LevelEventInstaller::BindPlayer(engine::Container& container) {
  BaseLevelInstaller::BindPlayer(container);
  container.Bind<EventPlayerController>().As<gameplay::IBasePlayerController, gameplay::IApproachSlots>();
  container.Bind<EventPlayerHpController>().As<gameplay::IPlayerHealth>();
}

}  // namespace event
