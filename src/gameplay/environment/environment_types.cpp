/*
 * Adds the concrete components of the environment to the engine's registry in one call. A new kind
 * needs its header above and its name in one of the lists below.
 */
#include "gameplay/environment/environment_types.h"

#include "engine/assets/registry.h"
#include "gameplay/environment/blended_door_part.h"
#include "gameplay/environment/box_entity.h"
#include "gameplay/environment/camera_animation.h"
#include "gameplay/environment/camera_item.h"
#include "gameplay/environment/death_collider.h"
#include "gameplay/environment/explosion_barrel_entity.h"
#include "gameplay/environment/glass.h"
#include "gameplay/environment/impact_sound.h"
#include "gameplay/environment/item_hitbox.h"
#include "gameplay/environment/metal_door_entity.h"
#include "gameplay/environment/roof_material_view.h"
#include "gameplay/environment/wall_entity.h"
#include "gameplay/environment/wood_door_entity.h"

namespace gameplay {

void RegisterEnvironmentTypes(engine::Registry& registry) {
  // BaseDestroyableEntity and DrillableObstacle are left out because their pure virtual methods
  // keep them from being created; the derived classes pass on their fields through Describe.
  registry.Add<DoorEntity, WoodDoorEntity, MetalDoorEntity, WallEntity, DoorPart, BlendedDoorPart, ItemHitbox>();
  // CameraAnimationPoints is not listed, as it is plain data inside CameraAnimation and no
  // component.
  registry.Add<BaseBarrelEntity, ExplosionBarrelEntity, BoxEntity, LevelItem, CameraItem, CameraAnimation>();
  registry.Add<BrokenPart, Glass, DeathCollider, RoofMaterialView, ImpactSound>();
}

}  // namespace gameplay
