/*
 * Replaces the base hitbox's pause and hit events with a health count of its own. The shield ends
 * in one of two ways: it shatters into parts when its health runs out or the hook touches it, or
 * it drops whole through `ActiveParts`. Both set `isActivated` and clear `isAlive`, so whichever
 * comes first shuts out the other, and later ragdoll switching no longer reaches the body.
 */
#include "gameplay/hitboxes/shield_ragdoll_hitbox.h"

#include "engine/particles/particle_system.h"
#include "engine/physics/rigidbody.h"

namespace gameplay {

using namespace engine;

void ShieldRagdollHitbox::Describe(Fields& fields) {
  RagdollHitbox::Describe(fields);
  fields("health", health);
  fields("weaponCollisionCollider", weaponCollisionCollider);
  fields("baseCollider", baseCollider);
  fields("explosionForce", explosionForce);
  fields("explosionRadius", explosionRadius);
  fields("shieldRenderer", shieldRenderer);
  fields("brokenRoot", brokenRoot);
  fields("parts", parts);
  fields("dieParticleSystem", dieParticleSystem);
}

void ShieldRagdollHitbox::VirtualAwake() {
  RagdollHitbox::VirtualAwake();
  brokenRoot->SetActive(false);
  shieldRenderer->SetEnabled(true);
  // False until here, so hits and grabs that come before waking are ignored.
  isAlive = true;
}

void ShieldRagdollHitbox::Hit(Vec3 hitPosition, float damage, EHitType, Vec3) {
  if (!isAlive) return;
  // Clamping makes the comparison with zero below exact. From 100, two hits of 60 leave 40 and
  // then 0 rather than -20, and the break reports 60.
  health = std::max(health - damage, 0.0f);
  if (health == 0) Break(damage, hitPosition);
}

bool ShieldRagdollHitbox::Hooked(Node*) {
  // The hook brings no damage, so listeners get 0 and the shield's own position becomes the centre
  // of the blast. Returning false means that the hook never holds the shield.
  if (isAlive) Break(0, GetNode()->Position());
  return false;
}

void ShieldRagdollHitbox::Break(float damage, Vec3 position) {
  weaponCollisionCollider->SetEnabled(false);
  baseCollider->SetEnabled(false);
  ShieldHit.Raise(damage);
  isActivated = true;
  isAlive = false;
  // Or the drill would go on boring into thin air until it overheats.
  isLive = false;
  ExplodeParts(position);
}

void ShieldRagdollHitbox::ExplodeParts(Vec3 position) {
  shieldRenderer->SetEnabled(false);
  Debris::PlayBreakEffect(dieParticleSystem, GetNode()->Position());
  brokenRoot->SetActive(true);
  Debris::Scatter(parts, explosionForce, position, explosionRadius);
}

void ShieldRagdollHitbox::SetRagdollEnabled(bool enabled) {
  // Once broken or dropped, the shield must ignore its bearer: disabling the ragdoll would make a
  // falling shield kinematic again and stop it in mid-air.
  if (!isActivated) RagdollHitbox::SetRagdollEnabled(enabled);
}

void ShieldRagdollHitbox::SetRagdollCollisionsActive(bool enabled) {
  if (!isActivated) RagdollHitbox::SetRagdollCollisionsActive(enabled);
}

void ShieldRagdollHitbox::TurnOnBaseCollider() {
  weaponCollisionCollider->SetEnabled(false);
  baseCollider->SetEnabled(true);
}

// The colliders are not switched here; `TurnOnBaseCollider` does that separately. A second call,
// or one after a break, does nothing.
void ShieldRagdollHitbox::ActiveParts() {
  if (isActivated) return;
  Debris::PlayBreakEffect(dieParticleSystem, GetNode()->Position());
  isActivated = true;
  isAlive = false;
  // Until now it may have been part of the arm's body.
  if (!rigidbody) rigidbody = GetNode()->Add<Rigidbody>();
  Debris::CutLoose(*rigidbody);
  // Comes last so that the shield falls from rest.
  ResetRagdollRigidbody();
}

}  // namespace gameplay
