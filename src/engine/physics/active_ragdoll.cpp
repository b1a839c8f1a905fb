#include "engine/physics/active_ragdoll.h"

#include "engine/core/global.h"
#include "engine/core/random.h"
#include "engine/physics/character_mover.h"
#include "engine/physics/internal/body.h"
#include "engine/physics/internal/simulation.h"
#include "engine/physics/joint.h"

namespace engine {
namespace {

using internal::Body;

/// The most of the animation's speed that limbs keep when they go limp.
constexpr float kMaxKeptSpeed = 2.5f;
/// A push topples the figure by this many radians a second for each metre a second, up to a limit.
constexpr float kTopple = 1;
constexpr float kMaxTopple = 5;
/// It also kicks a limb of average mass by this share of its speed, up to a limit.
constexpr float kFlail = 0.5f;
constexpr float kMaxFlail = 2.5f;
/// How far below the root bone the ground is looked for, at scale 1.
constexpr float kGroundReach = 3;
/// A living body gets up once its root is this low and slow, or else after this long over the ground.
constexpr float kLandedHeight = 0.55f;
constexpr float kLandedSpeed = 1.5f;
constexpr float kMaxLandingSeconds = 1.5f;
/// Getting up, in shares of its time: the body curls up, rolls onto its feet into a crouch, and stretches.
constexpr float kRollFrom = 0.15f;
constexpr float kCurledAt = 0.42f;
constexpr float kCrouchAt = 0.68f;
/// The share over which it takes hold of the ground, and lets it go.
constexpr float kGripFade = 0.12f;
/// A carrier that is off by less has not moved.
constexpr float kLeastMove = 1e-3f;

/// The height of the scenery under a node.
std::optional<float> GroundUnder(const Node& node, float headroom = 0) {
  auto& simulation = Global<internal::Simulation>();
  const float reach = headroom + kGroundReach * std::abs(node.WorldScale().y);
  const auto hit = simulation.RaycastScenery({node.Position() + kUp * headroom, -kUp}, reach,
                                             simulation.LayersMeeting(node.Layer()));
  return hit ? std::optional(hit->point.y) : std::nullopt;
}

}  // namespace

void ActiveRagdoll::Describe(Fields& fields) {
  fields("rootBone", rootBone);
  fields("extraBones", extraBones);
  fields("crouch", crouch);
  fields("riseSeconds", riseSeconds);
}

void ActiveRagdoll::OnWake() {
  const auto* mover = GetNode()->GetInParents<CharacterMover>();
  carrier = mover ? mover->GetNode() : GetNode();
  if (!rootBone->Get<Rigidbody>()) throw std::runtime_error(rootBone->Path() + ": a ragdoll's root needs a Rigidbody");
  rootBone->ForEach([&](Node& node) {
    auto* limb = node.Get<Rigidbody>();
    if (!limb || (&node != rootBone && !node.Get<Joint>())) return;
    limb->ragdoll = this;
    limb->Rebuild();
    limb->SetKinematic(true);
    limbs.emplace_back(limb);
    bones.push_back({.node = &node, .isLimb = true});
  });
  for (const Ref<Node>& node : extraBones) bones.push_back({.node = node});
  for (Bone& bone : bones) {
    if (const auto found = crouch.find(bone.node->name); found != crouch.end()) bone.crouched = found->second;
  }
  uprightRoot = glm::conjugate(carrier->Rotation()) * rootBone->Rotation();
}

float ActiveRagdoll::TotalMass() const {
  float total = 0;
  for (const Ref<Rigidbody>& limb : limbs) total += limb ? limb->Mass() : 0;
  return total;
}

template <class F>
void ActiveRagdoll::ForEachBody(F visit) const {
  for (const Ref<Rigidbody>& limb : limbs) {
    if (Body* body = limb ? Body::Of(*limb) : nullptr; body && body->IsDynamic()) visit(*body);
  }
}

void ActiveRagdoll::SetAlive(bool alive) {
  if (alive == IsAlive() || limbs.empty()) return;
  if (!IsLimp()) GoLimp();
  Enter(alive ? State::Landing : State::Limp);
}

void ActiveRagdoll::Enter(State next) {
  state = next;
  secondsInState = 0;
}

void ActiveRagdoll::ForgetLostBones() {
  std::erase_if(limbs, [](const Ref<Rigidbody>& limb) { return !limb; });
  std::erase_if(bones, [](const Bone& bone) { return !bone.node; });
}

void ActiveRagdoll::GoLimp() {
  ForgetLostBones();
  if (state == State::Rising) Rise();
  if (state == State::Animated) RememberAnimatedPose();
  for (Bone& bone : bones) bone.fallen = bone.node->LocalRotation();
  carrierPosition = carrier->Position();

  for (const Ref<Rigidbody>& limb : limbs) {
    const Vec3 velocity = ClampLength(limb->Velocity(), kMaxKeptSpeed);
    limb->SetKinematic(false);
    limb->SetVelocity(velocity);
  }
  LiftOutOfGround();
}

void ActiveRagdoll::RememberAnimatedPose() {
  for (Bone& bone : bones) bone.animated = bone.node->LocalRotation();
  animatedRootPosition = rootBone->LocalPosition();
}

// A figure that was held can hang with its legs through the floor, where they would stay caught.
void ActiveRagdoll::LiftOutOfGround() {
  const Bounds bounds = LimbBounds();
  const auto ground = GroundUnder(*rootBone, std::max(bounds.max.y - rootBone->Position().y, 0.0f));
  if (!ground || *ground <= bounds.min.y) return;
  ForEachBody([&](Body& body) { body.Shift(kUp * (*ground - bounds.min.y)); });
}

Bounds ActiveRagdoll::LimbBounds() const {
  Bounds bounds;
  for (const Ref<Rigidbody>& limb : limbs) {
    if (const auto* collider = limb ? limb->GetNode()->Get<Collider>() : nullptr) {
      bounds.Encapsulate(collider->WorldBounds());
    }
  }
  return bounds;
}

// Left to the joints, one limb flung with the momentum of the whole would tear them open. So every limb gets its
// share at once; the toppling and the flailing on top of that add no momentum.
void ActiveRagdoll::Push(Vec3 velocityChange) {
  ForgetLostBones();
  const float total = TotalMass();
  Vec3 center;
  for (const Ref<Rigidbody>& limb : limbs) center += limb->WorldCenterOfMass() * (limb->Mass() / total);
  const Vec3 topple = ClampLength(glm::cross(kUp, velocityChange) * kTopple, kMaxTopple);
  for (const Ref<Rigidbody>& limb : limbs) {
    limb->SetVelocity(limb->Velocity() + velocityChange + glm::cross(topple, limb->WorldCenterOfMass() - center));
    limb->SetAngularVelocity(limb->AngularVelocity() + topple * kRadToDeg);
  }
  Flail(std::min(glm::length(velocityChange) * kFlail, kMaxFlail));
}

// Every limb gets a kick of the same size, so the light ones fly.
void ActiveRagdoll::Flail(float speed) {
  const float total = TotalMass();
  const float impulse = speed * total / static_cast<float>(limbs.size());
  Vec3 drift;
  for (const Ref<Rigidbody>& limb : limbs) {
    const Vec3 kick = Random().OnUnitSphere();
    limb->SetVelocity(limb->Velocity() + kick * (impulse / limb->Mass()));
    drift += kick * (impulse / total);
  }
  for (const Ref<Rigidbody>& limb : limbs) limb->SetVelocity(limb->Velocity() - drift);
}

// The animator may leave some bones alone, and those must not keep the last frame's blend as their goal.
void ActiveRagdoll::OnFrame() {
  if (state != State::Rising) return;
  ForgetLostBones();
  for (const Bone& bone : bones) bone.node->SetLocalRotation(bone.animated);
  rootBone->SetLocalPosition(animatedRootPosition);
}

void ActiveRagdoll::OnLateFrame() {
  if (state == State::Animated) return;
  ForgetLostBones();
  if (limbs.empty()) return;
  secondsInState += Time::Delta();
  if (IsLimp()) return Lie();

  RememberAnimatedPose();
  if (secondsInState < riseSeconds) return Rise();
  Enter(State::Animated);
  stoodUp.Raise();
}

void ActiveRagdoll::Lie() {
  const Vec3 carried = carrier->Position() - carrierPosition;
  const bool isCarried = LengthSquared(carried) > kLeastMove * kLeastMove;
  if (isCarried) ForEachBody([&](Body& body) { body.Shift(carried); });

  if (Body* root = Body::Of(*limbs.front())) root->Show(Time::FixedStepFraction());
  std::optional<float> ground = GroundUnder(*rootBone);
  const bool isLanding = state == State::Landing;
  // With no ground in reach it waits while it falls. But what holds it up may not be ground, such as the edge of a
  // shelf beside it: once it has lain still there for long enough, it gets up where it lies.
  if (isLanding && !ground) {
    if (glm::length(limbs.front()->Velocity()) >= kLandedSpeed) secondsInState = 0;
    if (secondsInState > kMaxLandingSeconds) ground = LimbBounds().min.y;
  }
  if (!isCarried) BringCarrier(ground);
  carrierPosition = carrier->Position();
  ShowLimpPose();

  if (isLanding && (isCarried || (ground && HasLanded(*ground)))) BeginRising();
}

void ActiveRagdoll::BringCarrier(std::optional<float> ground) {
  const Vec3 root = rootBone->Position();
  const Vec3 under(root.x, ground.value_or(root.y), root.z);
  if (glm::distance(under, carrier->Position()) > kLeastMove) carrier->SetPosition(under);
}

void ActiveRagdoll::ShowLimpPose() {
  for (const Bone& bone : bones) {
    if (!bone.isLimb) bone.node->SetLocalRotation(bone.fallen);
  }
  ForEachBody([](Body& body) { body.Show(Time::FixedStepFraction()); });
}

bool ActiveRagdoll::HasLanded(float ground) const {
  const bool low = rootBone->Position().y - ground < kLandedHeight * std::abs(rootBone->WorldScale().y);
  return (low && glm::length(limbs.front()->Velocity()) < kLandedSpeed) || secondsInState > kMaxLandingSeconds;
}

// It will face the way that takes the least turning: towards its feet from its back, towards its head from its front.
void ActiveRagdoll::BeginRising() {
  const internal::Pose root = internal::Pose::Of(*rootBone);
  const Quat lying = root.rotation * glm::conjugate(uprightRoot);
  const Vec3 facing = FromToRotation(lying * kUp, kUp) * lying * kForward;
  carrier->SetRotation(LookRotation(ProjectOnPlane(facing, kUp)));
  rootBone->SetPose(root.position, root.rotation);

  for (Bone& bone : bones) bone.fallen = bone.node->LocalRotation();
  fallenRootPosition = rootBone->LocalPosition();
  for (const Ref<Rigidbody>& limb : limbs) limb->SetKinematic(true);
  Enter(State::Rising);
}

void ActiveRagdoll::Rise() {
  const float t = Clamp01(secondsInState / riseSeconds);
  for (const Bone& bone : bones) {
    const Quat crouched = bone.crouched.value_or(Slerp(bone.fallen, bone.animated, 0.5f));
    const float curled =
        bone.node == rootBone ? glm::smoothstep(kRollFrom, kCrouchAt, t) : glm::smoothstep(0.0f, kCurledAt, t);
    bone.node->SetLocalRotation(
        Slerp(Slerp(bone.fallen, crouched, curled), bone.animated, glm::smoothstep(kCrouchAt, 1.0f, t)));
  }
  rootBone->SetLocalPosition(Lerp(fallenRootPosition, animatedRootPosition, glm::smoothstep(0.0f, 1.0f, t)));

  // Whatever is lowest rests on the ground, so the body seems to push itself up.
  const float grip = Clamp01(std::min(t, 1 - t) / kGripFade);
  const Bounds bounds = LimbBounds();
  if (!bounds.IsEmpty())
    rootBone->SetPosition(rootBone->Position() + kUp * (carrier->Position().y - bounds.min.y) * grip);
}

}  // namespace engine
