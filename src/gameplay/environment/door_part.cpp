/*
 * Runs the health of one door part. Direct hits and hits on its zones both end in TakeDamage,
 * which shows the wear and, once no health is left, bursts the part, reports its share to
 * listeners and cuts the zones off.
 */
#include "gameplay/environment/door_part.h"

#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "gameplay/environment/item_hitbox.h"

namespace gameplay {

void DoorPart::Describe(engine::Fields& fields) {
  fields("targetCollider", targetCollider);
  fields("health", health);
  fields("drillPoint", drillPoint);
  fields("increaseHealthPercent", increaseHealthPercent);
  fields("parts", parts);
  fields("explodeForce", explodeForce);
  fields("explodeRadius", explodeRadius);
  fields("itemHitboxes", itemHitboxes);
  fields("hitMaterialType", hitMaterialType);
  fields("dieParticleSystem", dieParticleSystem);
}

void DoorPart::OnStart() {
  currentHealth = health;
  for (const auto& zone : itemHitboxes) {
    zone->MakeAlive(true);
    zone->OnHit.Add(this, &DoorPart::TakeDamage);
  }
}

void DoorPart::TakeDamage(float damage) {
  // Keeps a late hit from running Die again, which would report the same share twice.
  if (!Alive()) return;
  currentHealth -= damage;
  HitAnimation();
  // With 10 health, a hit of 4 leaves 6 and a further hit of 7 leaves -1, which Die then sets to
  // 0.
  if (!Alive()) Die();
}

void DoorPart::Die() {
  currentHealth = 0;
  Explode();
  if (targetCollider) targetCollider->SetEnabled(false);
  OnDestroyed.Raise(increaseHealthPercent);
  PlayIfIdle(dieParticleSystem);
  for (const auto& zone : itemHitboxes) {
    zone->MakeAlive(false);
    zone->OnHit.Remove(this, &DoorPart::TakeDamage);
  }
}

// The blast is centred on the drill point if one is set, or else on the part's own position.
void DoorPart::Explode() { Scatter(parts, explodeForce, GetHitPoint(GetNode()->Position()), explodeRadius); }

}  // namespace gameplay
