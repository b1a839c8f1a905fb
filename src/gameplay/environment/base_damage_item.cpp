/*
 * Takes a prop from whole to broken. A collision that a derived class accepts goes to Hit, which
 * switches the physics off, swaps the whole model for its debris, ends the prop through Die and
 * only then damages what was struck. Two flags, reset on waking, steer this: alive, which death
 * clears, and isThrow, which Throw sets and the throw test reads.
 */
#include "gameplay/environment/base_damage_item.h"

#include "engine/inject/container.h"
#include "engine/physics/collision.h"
#include "engine/render/mesh_renderer.h"
#include "gameplay/enemies/hostile_npc.h"
#include "gameplay/hitboxes/connecting_points.h"
#include "gameplay/util/sphere_caster.h"

namespace gameplay {

namespace {

constexpr float kScatterRadius = 2;

}  // namespace

void BaseDamageItem::Describe(engine::Fields& fields) {
  BaseHookedEntity::Describe(fields);
  fields("explodeLayerCollision", explodeLayerCollision);
  fields("damage", damage);
  fields("targetCollider", targetCollider);
  fields("targetRogidbody", targetRogidbody);
  fields("itemRenderer", itemRenderer);
  fields("brokenRoot", brokenRoot);
  fields("brokenParts", brokenParts);
  fields("explosionStrength", explosionStrength);
  fields("hitRasius", hitRasius);
  fields("sphereCaster", sphereCaster);
  fields("hitMaterialType", hitMaterialType);
  fields("dieParticleType", dieParticleType);
  fields("force", force);
}

void BaseDamageItem::Inject(engine::Container& container) { vfxController = container.Resolve<VfxController>(); }

void BaseDamageItem::OnWake() {
  itemRenderer->SetEnabled(true);
  brokenRoot->SetActive(false);
  SetInteractable(true);
  alive = true;
  isThrow = false;
}

engine::Node* BaseDamageItem::GetConnectionPoint(engine::Vec3 hookPosition) const {
  return connectingPoints->GetNearPoint(hookPosition);
}

void BaseDamageItem::SetPhysicsState(bool status) {
  targetRogidbody->SetKinematic(!status);
  targetRogidbody->SetUseGravity(status);
  targetCollider->SetEnabled(status);
}

bool BaseDamageItem::CanExplodeByThrowing(const engine::Collision& collision) const {
  if (!isThrow) return false;
  const engine::Node* other = collision.other->GetNode();
  // Outside the NPC layer only another damage item counts, so a thrown prop that meets a bare wall
  // or floor gets false here.
  if (other->Layer() != engine::LayerByName("NPC")) return other->GetInParents<BaseDamageItem>() != nullptr;
  const auto* enemy = other->GetInParents<HostileNPC>();
  return enemy && (enemy->behaviourData.isThrow || enemy->behaviourData.isRagdollOn);
}

void BaseDamageItem::Hit(const engine::Collision& collision) {
  // Cleared before the debris and the damage, so that a collision handler that tests alive ignores
  // further contacts.
  alive = false;
  SetPhysicsState(false);
  ExplodeParts();
  IHit* struck = collision.other->GetNode()->Get<IHit>();
  if (!struck) return;
  const engine::Vec3 position = GetNode()->Position();
  // The direction runs from the prop's origin to the first contact, so at least one contact is
  // needed: a prop at (0, 0, 0) touching at (0, 0, 2) gives (0, 0, 1).
  struck->Hit(position, damage, EHitType::Environment, engine::Normalized(collision.contacts[0].point - position));
}

void BaseDamageItem::ExplodeParts() {
  itemRenderer->SetEnabled(false);
  // Once detached, the debris no longer moves with the prop's node or gets switched off along with
  // it.
  brokenRoot->SetParent(nullptr);
  brokenRoot->SetActive(true);
  Scatter(brokenParts, explosionStrength, GetNode()->Position(), kScatterRadius);
  Die();
}

void BaseDamageItem::Die() {
  BaseHookedEntity::Die();
  alive = false;
  vfxController->Play(dieParticleType, GetNode()->Position());
}

}  // namespace gameplay
