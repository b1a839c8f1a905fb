/*
 * Gives a door part its looks: a hit dents the mesh according to the health left, and bursting
 * swaps it for debris.
 */
#include "gameplay/environment/blended_door_part.h"

#include "engine/render/skinned_mesh_renderer.h"

namespace gameplay {

void BlendedDoorPart::Describe(engine::Fields& fields) {
  DoorPart::Describe(fields);
  fields("partRenderer", partRenderer);
  fields("partsRoot", partsRoot);
}

void BlendedDoorPart::HitAnimation() { Dent(partRenderer, Fraction()); }

void BlendedDoorPart::Explode() {
  if (partRenderer) partRenderer->SetEnabled(false);
  if (partsRoot) partsRoot->SetActive(true);
  // Comes last, so that the debris is already switched on when it is flung.
  DoorPart::Explode();
}

}  // namespace gameplay
