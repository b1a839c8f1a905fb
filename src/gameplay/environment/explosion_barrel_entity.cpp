/*
 * Bursts an armed barrel on contact, or a whole one on a hit, and strikes whatever the blast sweep
 * finds. Contact runs Explode and then ExplodeParts itself, while a hit arrives through Break,
 * whose base version goes first.
 */
#include "gameplay/environment/explosion_barrel_entity.h"

#include "gameplay/effects/haptic_queue.h"
#include "gameplay/util/sphere_caster.h"

namespace gameplay {

void ExplosionBarrelEntity::Describe(engine::Fields& fields) {
  BaseBarrelEntity::Describe(fields);
  fields("explosionRadius", explosionRadius);
}

void ExplosionBarrelEntity::OnCollisionEnter(const engine::Collision& collision) {
  if (!BreaksOn(collision)) return;
  Explode();
  ExplodeParts();
}

void ExplosionBarrelEntity::Break() {
  BaseBarrelEntity::Break();
  Explode();
}

void ExplosionBarrelEntity::Explode() {
  // This comes before the sweep: with alive cleared, ThrowableDamageItem::Hit ignores a blast
  // coming back from a neighbour, which would otherwise recurse.
  Disarm();
  const engine::Vec3 origin = GetNode()->Position();
  for (const auto& struck :
       sphereCaster->Cast<IHit>(origin, GetNode()->Forward(), explosionRadius, explodeLayerCollision)) {
    if (!struck.HitObject) continue;
    struck.HitObject->Hit(struck.HitPoint, damage, EHitType::ExplosionBarrel,
                          engine::Normalized(struck.HitPoint - origin));
  }
  HapticQueue::EnqueueHaptic(ImpactValue::ImpactHeavy);
}

}  // namespace gameplay
