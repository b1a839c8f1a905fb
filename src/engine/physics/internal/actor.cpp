/*
 * Wraps fixtures into one Bullet object and keeps it in step with its node. Build assembles the
 * shape and enters the world; after that a dynamic actor is moved by the solver, while the others
 * are told before each step to Follow or to Rest. Bullet works at the centre of mass, so frames
 * are multiplied by centerOfMass on the way in and by its inverse on the way out. Changes that
 * sleeping neighbours would miss wake them first.
 */
#include "engine/physics/internal/actor.h"

#include "engine/core/global.h"
#include "engine/physics/internal/fixture.h"
#include "engine/physics/internal/simulation.h"

namespace engine::internal {
namespace {

/// The most that a kinematic body passes on to what it hits, however fast its node is moved.
constexpr float kMaxPushSpeed = 5;
constexpr float kMaxPushSpin = 10;
/// Nodes move once a frame, which can be two steps; only a longer pause means that they have stopped.
constexpr int kStepsPerFrame = 2;
/// Stands in for the shape of a body that has no collider.
constexpr float kBareRadius = 0.1f;

float VolumeOf(const Shape& shape) {
  const Vec3 size = shape.BoundsAt({}).Size();
  // The volume of the bounding box is only a weight for the centre of mass. The tiny extra keeps
  // the sum above zero when all shapes are flat.
  return size.x * size.y * size.z + 1e-9f;
}

int FlagsFor(Role::Kind kind) {
  switch (kind) {
    case Role::Kind::Dynamic: return 0;
    case Role::Kind::Kinematic: return btCollisionObject::CF_KINEMATIC_OBJECT;
    case Role::Kind::Scenery: return btCollisionObject::CF_STATIC_OBJECT;
    default: return btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_NO_CONTACT_RESPONSE;
  }
}

}  // namespace

Actor::Actor() : object(0, nullptr, nullptr), simulation(Global<Simulation>()) { object.setUserPointer(this); }

Actor::~Actor() { Clear(); }

void Actor::Build(std::vector<Fixture*> parts, const Pose& frame, const Role& newRole, float mass) {
  Clear();
  fixtures = std::move(parts);
  role = newRole;
  object.setCollisionShape(AssembleShape(frame));
  if (!fixtures.empty()) {
    object.setFriction(fixtures.front()->collider.friction);
    object.setRestitution(fixtures.front()->collider.bounce);
  }
  // A rebuild drops the old speeds; a dynamic body sets its own again before the step.
  object.setLinearVelocity({0, 0, 0});
  object.setAngularVelocity({0, 0, 0});
  object.setWorldTransform(ToBullet(frame * centerOfMass));
  AddToWorld(role.kind == Role::Kind::Dynamic ? mass : 0);
}

btCollisionShape* Actor::AssembleShape(const Pose& frame) {
  for (Fixture* fixture : fixtures) shapes.push_back(fixture->GetShape());
  if (fixtures.size() <= 1) {
    centerOfMass = fixtures.empty() ? Pose() : frame.Inverse() * fixtures.front()->GetPose();
    return fixtures.empty() ? shapes.emplace_back(Shape::Sphere(kBareRadius)).Get() : shapes.front().Get();
  }

  // The w part sums the volumes: 1 at x = 0 and 3 at x = 4 give 12 / 4, a centre at x = 3.
  Vec4 weighted;
  for (Fixture* fixture : fixtures) weighted += Vec4(fixture->GetPose().position, 1) * VolumeOf(fixture->GetShape());
  const Pose center{Vec3(weighted) / weighted.w, frame.rotation};
  centerOfMass = frame.Inverse() * center;
  compound = std::make_unique<btCompoundShape>(false);
  // Child i must stand for fixtures[i], as MovePart and FixtureAt rely on that order.
  for (std::size_t i = 0; i < fixtures.size(); ++i) {
    compound->addChildShape(ToBullet(center.Inverse() * fixtures[i]->GetPose()), shapes[i].Get());
  }
  return compound.get();
}

void Actor::AddToWorld(float mass) {
  btVector3 inertia(0, 0, 0);
  if (mass > 0) object.getCollisionShape()->calculateLocalInertia(mass, inertia);
  object.setMassProps(mass, inertia);
  object.updateInertiaTensor();
  // This follows setMassProps, which marks an object without mass as static, and so has the last
  // word on the flags.
  object.setCollisionFlags(FlagsFor(role.kind));
  object.forceActivationState(ACTIVE_TAG);
  object.setDeactivationTime(0);
  // As plain collision objects the others stay off the lists that Bullet integrates.
  mass > 0 ? simulation.world.addRigidBody(&object) : simulation.world.addCollisionObject(&object);
  built = true;
  // A new actor counts as already at rest, so the first Rest puts it to sleep at once.
  stepsAtRest = kStepsPerFrame;
}

void Actor::Clear() {
  if (!std::exchange(built, false)) return;
  // The neighbours are found through the broadphase proxy, which is gone after the removal. The
  // geometry is freed last, once Bullet no longer points to it.
  WakeNeighbours();
  simulation.world.removeCollisionObject(&object);
  fixtures.clear();
  compound.reset();
  shapes.clear();
}

void Actor::WakeNeighbours() {
  if (!object.hasContactResponse()) return;
  const btBroadphaseProxy& proxy = *object.getBroadphaseHandle();
  simulation.ForEachActorIn({FromBullet(proxy.m_aabbMin), FromBullet(proxy.m_aabbMax)}, [&](Actor& other) {
    if (role.Meets(other.role)) other.object.activate();
  });
}

bool Actor::MovePart(std::size_t index, const Pose& inFrame) {
  if (!built || role.kind != Role::Kind::Kinematic) return false;
  WakeNeighbours();
  if (compound) {
    // A centre of mass means nothing to a kinematic body, so it stays where it was.
    compound->updateChildTransform(static_cast<int>(index), ToBullet(centerOfMass.Inverse() * inFrame));
  } else {
    // From where it was, so that following the frame still gives it the frame's own velocity.
    const Pose frame = GetPose();
    // GetPose uses the old centerOfMass, so the frame had to be read before this.
    centerOfMass = inFrame;
    object.setWorldTransform(ToBullet(frame * centerOfMass));
  }
  simulation.world.updateSingleAabb(&object);
  object.forceActivationState(ACTIVE_TAG);
  stepsAtRest = 0;
  return true;
}

void Actor::Teleport(const Pose& frame) {
  WakeNeighbours();
  object.setCenterOfMassTransform(ToBullet(frame * centerOfMass));
  simulation.world.updateSingleAabb(&object);
}

void Actor::Follow(const Pose& frame) {
  const btTransform next = ToBullet(frame * centerOfMass);
  if (role.kind == Role::Kind::Kinematic) {
    // The move is spread over the steps since the last one, two at most. After one step of rest, a
    // move of 0.04 with steps of 0.02 makes 0.04 / 0.04, a speed of 1.
    const float seconds = Time::kFixedDelta * static_cast<float>(std::min(stepsAtRest + 1, kStepsPerFrame));
    btVector3 velocity, spin;
    btTransformUtil::calculateVelocity(object.getWorldTransform(), next, seconds, velocity, spin);
    object.setLinearVelocity(ToBullet(ClampLength(FromBullet(velocity), kMaxPushSpeed)));
    object.setAngularVelocity(ToBullet(ClampLength(FromBullet(spin), kMaxPushSpin)));
  } else {
    // An active kinematic object wakes what it touches within Bullet, but a static one does not.
    WakeNeighbours();
  }
  object.setWorldTransform(next);
  object.forceActivationState(ACTIVE_TAG);
  stepsAtRest = 0;
}

void Actor::Rest() {
  // After a move the first call returns here and keeps the speed, as the node may just not have
  // had its next frame yet. The second goes on and stops the actor.
  if (stepsAtRest < kStepsPerFrame && ++stepsAtRest < kStepsPerFrame) return;
  if (!object.isActive()) return;
  object.setLinearVelocity({0, 0, 0});
  object.setAngularVelocity({0, 0, 0});
  object.forceActivationState(ISLAND_SLEEPING);
}

Fixture& Actor::FixtureAt(int index) const {
  // Without a compound the index says nothing about fixtures, so the first is meant. There must be
  // at least one fixture.
  return *fixtures[compound ? std::clamp(index, 0, static_cast<int>(fixtures.size()) - 1) : 0];
}

// The thickest part counts. This holds only while built, when even a bare body has its sphere in
// shapes.
float Actor::Thickness() const { return std::ranges::max(shapes, {}, &Shape::Thickness).Thickness(); }

}  // namespace engine::internal
