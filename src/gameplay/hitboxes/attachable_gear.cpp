/*
 * Keeps gear kinematic while it is worn and pushes it away once it is knocked off. Reset and
 * Activate are the two ends of that cycle, and the glass kind extends both to swap its whole
 * object for shards, which are gear themselves.
 */
#include "gameplay/hitboxes/attachable_gear.h"

#include "engine/physics/rigidbody.h"
#include "engine/tween/tweens.h"
#include "gameplay/hitboxes/debris.h"

namespace gameplay {

using namespace engine;

namespace {
constexpr float kKnockRadius = 5;
}

void AttachableGear::Describe(Fields& fields) {
  fields("needDestroyAfterTimer", needDestroyAfterTimer);
  fields("destroyAfterTime", destroyAfterTime);
  fields("explosionForce", explosionForce);
  fields("hitMaterialType", hitMaterialType);
  fields("rigidbody", rigidbody);
}

void AttachableGear::Hit(Vec3 hitPosition, float damage, EHitType hitType, Vec3 hitDirection) {
  OnHit.Raise({RagdollPartType::Prop, hitPosition, hitType, damage, hitDirection, GetNode()});
}

Rigidbody& AttachableGear::Rigidbody() {
  // Looked up on demand, since a glass owner can reset a shard before the shard itself has woken.
  // The type is qualified because this method hides its name.
  if (!rigidbody) rigidbody = GetNode()->Get<engine::Rigidbody>();
  return *rigidbody;
}

void AttachableGear::Reset() {
  knockedOff = false;
  Rigidbody().SetKinematic(true);
  Rigidbody().collisionDetection = CollisionDetection::ContinuousSpeculative;
}

void AttachableGear::Activate(Vec3 explosionPosition) {
  knockedOff = true;
  // Reset left the body kinematic, so it is cut loose before the push.
  Debris::CutLoose(Rigidbody());
  Rigidbody().AddExplosionForce(explosionForce, explosionPosition, kKnockRadius, 0, ForceMode::Impulse);
  // A second knock while the timer runs does not postpone the removal.
  if (needDestroyAfterTimer && !removal.IsActive()) {
    removal = tween::After(this, destroyAfterTime, [this] { GetNode()->Destroy(); }).Unscaled();
  }
}

void AttachableGearGlass::Describe(Fields& fields) {
  AttachableGear::Describe(fields);
  fields("fullObject", fullObject);
  fields("attachableGears", attachableGears);
}

void AttachableGearGlass::VirtualAwake() {
  Reset();
  for (const Ref<AttachableGear>& shard : attachableGears) {
    shard->Reset();
    shard->GetNode()->SetActive(false);
  }
}

void AttachableGearGlass::Reset() {
  AttachableGear::Reset();
  fullObject->SetActive(true);
}

void AttachableGearGlass::Activate(Vec3 explosionPosition) {
  AttachableGear::Activate(explosionPosition);
  fullObject->SetActive(false);
  for (const Ref<AttachableGear>& shard : attachableGears) {
    // Activating the node can wake a shard for the first time, and waking calls Reset. Done after
    // the push, that would make the shard kinematic again.
    shard->GetNode()->SetActive(true);
    shard->Reset();
    shard->Activate(explosionPosition);
  }
}

}  // namespace gameplay
