/*
 * Ties a door's health to its parts. Initialize subscribes to each part, a lost part then shrinks
 * the door's health, and death reports the obstacle, bursts what still stands and drops the
 * subscriptions.
 */
#include "gameplay/environment/door_entity.h"

#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "gameplay/environment/door_part.h"

namespace gameplay {

void DoorEntity::Describe(engine::Fields& fields) {
  DrillableObstacle::Describe(fields);
  fields("solidCollider", solidCollider);
  fields("doorParts", doorParts);
  fields("dieParticleSystem", dieParticleSystem);
}

void DoorEntity::Initialize() {
  // A second pass would subscribe again, and each lost part would then count twice.
  if (IsInitialized()) return;
  DrillableObstacle::Initialize();
  for (const auto& part : doorParts) part->OnDestroyed.Add(this, &DoorEntity::OnPartDestroyed);
}

void DoorEntity::OnStart() {
  DrillableObstacle::OnStart();
  solidCollider->SetEnabled(true);
}

void DoorEntity::ShowWear() {
  HitDoorAnimation();
  HealthChanged();
}

void DoorEntity::OnPartDestroyed(float share) {
  // Both values lose the same share, so the fraction left stays as it was: 100 and 60 with a share
  // of 0.1 become 90 and 54.
  health -= health * share;
  currentHealth -= currentHealth * share;
}

void DoorEntity::Die() {
  solidCollider->SetEnabled(false);
  SetAlive(false);
  Triggered();
  ExplodeParts();
  PlayIfIdle(dieParticleSystem);
  for (const auto& part : doorParts) part->OnDestroyed.Remove(this, &DoorEntity::OnPartDestroyed);
}

void DoorEntity::ExplodeParts() {
  for (const auto& part : doorParts) {
    // Explode raises no OnDestroyed, so bursting the parts here does not touch the door's health.
    if (part->Alive()) part->Explode();
  }
}

}  // namespace gameplay
