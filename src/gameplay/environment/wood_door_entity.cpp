/*
 * Shows damage in two ways: HitDoorAnimation picks the cracked look, and HealthChanged bends the
 * models. ExplodeParts then throws the planks before DoorEntity completes the burst.
 */
#include "gameplay/environment/wood_door_entity.h"

#include "engine/render/skinned_mesh_renderer.h"

namespace gameplay {

void WoodDoorEntity::Describe(engine::Fields& fields) {
  DoorEntity::Describe(fields);
  fields("brokenLayers", brokenLayers);
  fields("brokenParts", brokenParts);
  fields("explodeForce", explodeForce);
  fields("explodeRadius", explodeRadius);
  fields("skinnedMeshRenderers", skinnedMeshRenderers);
  fields("useExplosionForce", useExplosionForce);
}

void WoodDoorEntity::OnStart() {
  DoorEntity::OnStart();
  // Picks the look for the starting health, before any blow has landed.
  HitDoorAnimation();
}

void WoodDoorEntity::HitDoorAnimation() { ShowLayers(brokenLayers, Fraction()); }

void WoodDoorEntity::HealthChanged() {
  for (const auto& renderer : skinnedMeshRenderers) Dent(renderer, Fraction());
}

void WoodDoorEntity::ExplodeParts() {
  if (useExplosionForce) {
    Scatter(brokenParts, explodeForce, drillPoint->Position(), explodeRadius);
  } else {
    // Every plank gets the same impulse, so a heavier one leaves more slowly.
    for (const auto& part : brokenParts) part->AddForce(GetNode()->Right() * explodeForce, engine::ForceMode::Impulse);
  }
  DoorEntity::ExplodeParts();
}

}  // namespace gameplay
