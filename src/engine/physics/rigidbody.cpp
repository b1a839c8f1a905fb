/*
 * Holds a body's settings and motion, and tells the internal Body when they change. Changes to
 * mass, kind or collisions go through Rebuild, which invalidates the body and regroups the
 * colliders below it. Changes of motion only store the new values and wake the body. Forces of
 * each mode become a change of velocity at once, which goes to the ragdoll instead if there is
 * one.
 */
#include "engine/physics/rigidbody.h"

#include "engine/assets/json.h"
#include "engine/physics/active_ragdoll.h"
#include "engine/physics/collider.h"
#include "engine/physics/internal/body.h"

namespace engine {
namespace {

/// A blast never hits dead centre: this many radians a second for each metre a second that it gives.
constexpr float kBlastSpin = 2;
constexpr float kLeastMass = 1e-3f;

}  // namespace

Rigidbody::Rigidbody() = default;
Rigidbody::~Rigidbody() = default;

void Rigidbody::Describe(Fields& fields) {
  fields("mass", mass);
  fields("isKinematic", isKinematic);
  fields("useGravity", useGravity);
  fields("detectCollisions", detectCollisions);
  fields("collisionDetection", collisionDetection);
  fields("drag", drag);
  fields("angularDrag", angularDrag);
}

void Rigidbody::OnContentRead() {
  if (mass < kLeastMass) throw ContentError("a body's mass must be at least a gram");
}

void Rigidbody::OnEnable() {
  body = std::make_unique<internal::Body>(*this);
  RegroupColliders();
}

void Rigidbody::OnDisable() {
  body.reset();
  RegroupColliders();
}

void Rigidbody::OnParentChanged() {
  if (body) body->Invalidate();
}

void Rigidbody::OnFieldsChanged() { Rebuild(); }

void Rigidbody::Rebuild() {
  if (!body) return;
  body->Invalidate();
  RegroupColliders();
}

void Rigidbody::RegroupColliders() {
  for (Collider* collider : GetNode()->GetAllInChildren<Collider>()) collider->Regroup();
}

// Motion is cleared in both directions, so a body never carries old velocity across the switch.
void Rigidbody::SetKinematic(bool kinematic) {
  if (std::exchange(isKinematic, kinematic) == kinematic) return;
  velocity = spin = {};
  WakeUp();
  if (body) body->TakeNodePose();
  Rebuild();
}

void Rigidbody::SetUseGravity(bool use) {
  if (std::exchange(useGravity, use) != use) WakeUp();
}

void Rigidbody::SetDetectCollisions(bool detect) {
  if (std::exchange(detectCollisions, detect) != detect) Rebuild();
}

void Rigidbody::SetPassesThrough(LayerMask layers) {
  if (std::exchange(passesThrough, layers) != layers) Rebuild();
}

// Raises too small a mass to the least one, where content with such a mass is refused.
void Rigidbody::SetMass(float kilograms) {
  mass = std::max(kilograms, kLeastMass);
  Rebuild();
}

void Rigidbody::SetVelocity(Vec3 metresPerSecond) {
  // Setting the velocity it already has does not wake a sleeping body.
  if (isKinematic || velocity == metresPerSecond) return;
  velocity = metresPerSecond;
  WakeUp();
}

void Rigidbody::SetAngularVelocity(Vec3 degreesPerSecond) {
  if (isKinematic || spin == degreesPerSecond * kDegToRad) return;
  spin = degreesPerSecond * kDegToRad;
  WakeUp();
}

// Averages the collider centres, weighted by the volume of their world bounds, with the total
// volume in w. Volumes of 1 at x = 0 and 3 at x = 4 give 12 / 4 = 3. Without any volume the node's
// position serves.
Vec3 Rigidbody::WorldCenterOfMass() const {
  Vec4 weighted;
  for (const Collider* collider : GetNode()->GetAllInChildren<Collider>()) {
    if (collider->isTrigger || !collider->IsEnabled() || collider->AttachedBody() != this) continue;
    const Vec3 size = collider->WorldBounds().Size();
    weighted += Vec4(collider->GetNode()->TransformPoint(collider->center), 1) * (size.x * size.y * size.z);
  }
  return weighted.w > 0 ? Vec3(weighted) / weighted.w : GetNode()->Position();
}

// For 10 units on 2 kg, an impulse gives 5 m/s and a force 5 times the step's length. An
// acceleration gives 10 times the step's length, whatever the mass.
Vec3 Rigidbody::VelocityChange(Vec3 force, ForceMode mode) const {
  const bool byMass = mode == ForceMode::Force || mode == ForceMode::Impulse;
  const bool overStep = mode == ForceMode::Force || mode == ForceMode::Acceleration;
  const float kilograms = ragdoll ? ragdoll->TotalMass() : mass;
  return force * (overStep ? Time::kFixedDelta : 1) / (byMass ? kilograms : 1);
}

void Rigidbody::AddForce(Vec3 force, ForceMode mode) {
  if (isKinematic) return;
  const Vec3 change = VelocityChange(force, mode);
  ragdoll ? ragdoll->Push(change) : SetVelocity(velocity + change);
}

void Rigidbody::AddExplosionForce(float force, Vec3 position, float radius, float upwards, ForceMode mode) {
  const Vec3 center = WorldCenterOfMass();
  // Fades evenly with distance: 2 m from a blast of radius 5 leaves 0.6. A radius of zero or less
  // means no fading. `upwards` tilts the push but does not weaken it.
  const float strength = radius > 0 ? 1 - glm::distance(center, position) / radius : 1;
  if (isKinematic || strength <= 0) return;
  const Vec3 away = Normalized(center - position + kUp * upwards);
  const Vec3 push = (away == Vec3() ? kUp : away) * force * strength;
  AddForce(push, mode);
  // The axis lies level and square to the push, so the body topples the way it is thrown: 1.5 m/s
  // sideways adds 3 radians a second, and a push straight up adds none.
  if (!ragdoll) spin += glm::cross(kUp, VelocityChange(push, mode)) * kBlastSpin;
}

void Rigidbody::Sleep() {
  velocity = spin = {};
  sleeping = motionChanged = true;
}

void Rigidbody::WakeUp() {
  sleeping = false;
  motionChanged = true;
}

}  // namespace engine
