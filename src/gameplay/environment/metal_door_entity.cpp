/*
 * Shows wear as a dent, then throws the broken door off with a single push before DoorEntity
 * finishes the burst.
 */
#include "gameplay/environment/metal_door_entity.h"

#include "engine/render/skinned_mesh_renderer.h"
#include "gameplay/environment/broken_part.h"

namespace gameplay {

void MetalDoorEntity::Describe(engine::Fields& fields) {
  DoorEntity::Describe(fields);
  fields("doorRenderer", doorRenderer);
  fields("brokenDoor", brokenDoor);
  fields("explodeForce", explodeForce);
}

// With a quarter of its health left, the blend shape stands at 75.
void MetalDoorEntity::HitDoorAnimation() { Dent(doorRenderer, Fraction()); }

void MetalDoorEntity::ExplodeParts() {
  brokenDoor->AddForce(GetNode()->Right() * explodeForce, engine::ForceMode::Impulse);
  DoorEntity::ExplodeParts();
}

}  // namespace gameplay
