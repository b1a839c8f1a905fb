#include "engine/physics/internal/body.h"

#include "engine/core/global.h"
#include "engine/physics/active_ragdoll.h"
#include "engine/physics/internal/fixture.h"
#include "engine/physics/internal/link.h"
#include "engine/physics/internal/simulation.h"

namespace engine::internal {
namespace {

constexpr float kMaxSpeed = 80;
/// Radians a second. Faster, a body turns so far in a step that its contacts and joints stop making sense.
constexpr float kMaxSpin = 25;
/// Slower than both for two seconds, a body falls asleep.
constexpr float kSleepSpeed = 0.3f;
constexpr float kSleepSpin = 1.2f;
/// Thin limbs turn so easily that a chain of them shivers; they get this many times their true inertia.
constexpr float kLimbInertia = 3;

}  // namespace

Body::Body(Rigidbody& rigidbody) : simulation(Global<Simulation>()), rigidbody(rigidbody), node(*rigidbody.GetNode()) {
  TakeNodePose();
  simulation.Add(*this);
}

Body::~Body() {
  Invalidate();
  for (Fixture* fixture : fixtures) fixture->LeaveBody();
  simulation.Remove(*this);
}

void Body::Add(Fixture& fixture) {
  fixtures.insert(std::ranges::upper_bound(fixtures, fixture.serial, {}, &Fixture::serial), &fixture);
  Invalidate();
}

void Body::Remove(Fixture& fixture) {
  std::erase(fixtures, &fixture);
  if (actor.IsBuilt()) rigidbody.WakeUp();
  Invalidate();
}

void Body::Invalidate() {
  while (!links.empty()) links.back()->Release();
  actor.Clear();
  stale = true;
}

void Body::TakeNodePose() {
  pose = previous = shown = Pose::Of(node);
  shownVersion = node.PoseVersion();
}

void Body::Shift(Vec3 offset) {
  pose.position += offset;
  previous.position += offset;
  if (actor.IsBuilt()) actor.Teleport(pose);
  rigidbody.WakeUp();
}

void Body::FollowMovedNode() {
  if (IsLimb() || node.PoseVersion() == shownVersion || shown.IsNear(Pose::Of(node))) return;
  TakeNodePose();
  if (actor.IsBuilt()) actor.Teleport(pose);
  rigidbody.WakeUp();
}

void Body::Build() {
  Invalidate();
  stale = false;
  depth = 0;
  for (const Node* above = node.Parent(); above; above = above->Parent()) ++depth;
  simulation.NoteBodyBuilt();

  const Pose frame = Pose::Of(node);
  Role role = fixtures.empty() ? Role() : fixtures.front()->role;
  role.kind = IsDynamic() ? Role::Kind::Dynamic : Role::Kind::Kinematic;
  builtPoses.clear();
  for (Fixture* fixture : fixtures) {
    builtPoses.push_back(frame.Inverse() * fixture->GetPose());
    role.layers = role.layers | fixture->role.layers;
    role.meetsLayers = role.meetsLayers | fixture->role.meetsLayers;
  }
  if (!rigidbody.detectCollisions) role.layers = role.meetsLayers = {};
  actor.Build(fixtures, frame, role, rigidbody.mass);
  if (!IsDynamic()) return TakeNodePose();

  btRigidBody& object = actor.object;
  if (IsLimb()) object.setMassProps(rigidbody.mass, object.getLocalInertia() * kLimbInertia);
  object.setSleepingThresholds(kSleepSpeed, kSleepSpin);
  object.setCenterOfMassTransform(ToBullet(pose * actor.centerOfMass));
  simulation.world.updateSingleAabb(&object);
  rigidbody.motionChanged = true;
}

bool Body::MoveShiftedFixtures() {
  // A joint is set up from the centre of mass, which a part may take along with it.
  for (std::size_t i = 0; i < fixtures.size(); ++i) {
    if (fixtures[i]->collider.GetNode() == &node) continue;
    const Pose inFrame = Pose::Of(node).Inverse() * fixtures[i]->GetPose();
    if (builtPoses[i].IsNear(inFrame)) continue;
    if (!links.empty() || !actor.MovePart(i, inFrame)) return false;
    builtPoses[i] = inFrame;
  }
  return true;
}

void Body::BeforeStep() {
  const bool rebuilt = stale || !MoveShiftedFixtures();
  if (rebuilt) Build();
  if (IsDynamic()) return PushMotion();
  if (rebuilt) return;

  if (node.PoseVersion() == shownVersion || pose.IsNear(Pose::Of(node))) {
    actor.Rest();
  } else {
    TakeNodePose();
    actor.Follow(pose);
  }
  rigidbody.velocity = FromBullet(actor.object.getLinearVelocity());
  rigidbody.spin = FromBullet(actor.object.getAngularVelocity());
}

void Body::PushMotion() {
  btRigidBody& object = actor.object;
  object.setDamping(rigidbody.drag, rigidbody.angularDrag);
  object.setLinearVelocity(ToBullet(ClampLength(rigidbody.velocity, kMaxSpeed)));
  object.setAngularVelocity(ToBullet(ClampLength(rigidbody.spin, kMaxSpin)));
  if (!std::exchange(rigidbody.motionChanged, false)) return;
  object.setGravity(ToBullet(rigidbody.useGravity ? simulation.gravity : Vec3()));
  object.forceActivationState(rigidbody.sleeping ? ISLAND_SLEEPING : ACTIVE_TAG);
  object.setDeactivationTime(0);
}

void Body::AfterStep() {
  previous = pose;
  const bool wasSleeping = std::exchange(rigidbody.sleeping, !actor.object.isActive());
  if (wasSleeping && rigidbody.sleeping) return;
  if (rigidbody.collisionDetection != CollisionDetection::Discrete) StopAtScenery();
  pose = actor.GetPose();
  rigidbody.velocity = FromBullet(actor.object.getLinearVelocity());
  rigidbody.spin = FromBullet(actor.object.getAngularVelocity());
}

// A body that has gone into scenery in one step is taken back to where it only just touches, with its speed intact:
// the next step then finds an ordinary contact.
void Body::StopAtScenery() {
  btTransform& now = actor.object.getWorldTransform();
  const Vec3 from = (previous * actor.centerOfMass).position;
  const Vec3 way = FromBullet(now.getOrigin()) - from;
  const float clearance = actor.Thickness() * 0.9f;
  const float distance = glm::length(way);
  if (distance < clearance / 2) return;

  const auto hit = simulation.RaycastScenery({from, way}, distance + clearance, actor.role.meetsLayers);
  if (!hit) return;
  const float depth = clearance - glm::dot(from + way - hit->point, hit->normal);
  if (depth > 0) now.setOrigin(ToBullet(from + way + hit->normal * depth));
}

void Body::Show(float fraction) {
  const Pose wanted{Lerp(previous.position, pose.position, fraction), Lerp(previous.rotation, pose.rotation, fraction)};
  if (node.PoseVersion() == shownVersion && wanted.IsNear(shown)) return;
  // A limb only turns about its joint, so the skin never stretches, however hard the solver is pressed.
  const bool jointed = IsLimb() && rigidbody.ragdoll->Limbs().front() != &rigidbody;
  jointed ? node.SetRotation(wanted.rotation) : node.SetPose(wanted.position, wanted.rotation);
  shown = wanted;
  shownVersion = node.PoseVersion();
}

}  // namespace engine::internal
