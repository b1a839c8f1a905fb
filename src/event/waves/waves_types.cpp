/*
 * Registers the types of the waves event with the engine, so one call covers them all.
 */
#include "event/waves/waves_types.h"

#include "engine/assets/registry.h"
#include "event/waves/ability_shop_trigger.h"
#include "event/waves/drops/factory_item.h"
#include "event/waves/event_level_view.h"
#include "event/waves/level_event_installer.h"
#include "event/waves/path_point.h"
#include "event/waves/step_controller.h"
#include "event/waves/turret/turrent_spawn_point.h"
#include "event/waves/turret/turret_bullet.h"
#include "event/waves/turret/turret_view.h"

namespace event {

void RegisterWavesTypes(engine::Registry& registry) {
  registry.Add<LevelEventInstaller, EventLevelView, StepController, AbilityShopTrigger, PathPoint>();
  // `TurretLooks` is not listed: it is a plain struct, and `TurretView` hands it the fields from
  // its own `Describe`.
  registry.Add<TurrentSpawnPoint, TurretView, TurretBullet, FactoryItem>();
}

}  // namespace event
