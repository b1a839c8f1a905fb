/*
 * Keeps a collider's shape and pose in step with its node, and decides which actor carries it.
 * Changes only mark the fixture, and `Regroup` later works out its role from its ancestors and
 * either joins a body or makes an actor of its own. `BeforeStep` then measures how far it has
 * moved and brings its own actor, if it has one, up to date.
 */
#include "engine/physics/internal/fixture.h"

#include "engine/core/global.h"
#include "engine/physics/active_ragdoll.h"
#include "engine/physics/character_mover.h"
#include "engine/physics/internal/body.h"
#include "engine/physics/internal/simulation.h"

namespace engine::internal {
namespace {

/// A smaller change of scale is rounding, and not worth a new shape.
constexpr float kScaleTolerance = 0.005f;

Vec3 ScaleOf(const Node& node) { return glm::abs(node.WorldScale()); }

/// Finds the assembly and the figure that a node is part of.
void ReadAncestry(const Node& node, Role& role) {
  // Goes on to the root, so the outermost enabled `Rigidbody` names the assembly, and everything
  // beneath it shares that id.
  for (const Node* at = &node; at; at = at->Parent()) {
    for (const auto& component : at->Components()) {
      if (CachedCast<Rigidbody>(component.get())) {
        if (component->IsEnabled()) role.assembly = component->InstanceId();
      } else if (CachedCast<ActiveRagdoll>(component.get()) || CachedCast<CharacterMover>(component.get())) {
        role.figure = true;
      }
    }
  }
}

}  // namespace

Fixture::Fixture(Collider& collider)
    : collider(collider),
      serial(Global<Simulation>().NextSerial()),
      simulation(Global<Simulation>()),
      node(*collider.GetNode()) {
  simulation.Add(*this);
  Reshape();
}

Fixture::~Fixture() {
  if (body) body->Remove(*this);
  simulation.Remove(*this);
}

Shape Fixture::ShapeOf(const Collider& collider) { return collider.MakeShape(ScaleOf(*collider.GetNode())); }

Pose Fixture::PoseOf(const Collider& collider) {
  const Node& node = *collider.GetNode();
  return {node.TransformPoint(collider.center), node.Rotation()};
}

void Fixture::Reshape() {
  // Set before `Refresh`, which calls back here when the scale differs from it; the other order
  // would never end.
  scale = ScaleOf(node);
  shape = collider.MakeShape(scale);
  Refresh();
  MarkForRegrouping();
}

void Fixture::Refresh() {
  version = node.PoseVersion();
  pose = PoseOf(collider);
  bounds = {};
  // Measured against the scale that the shape was made for, so slow changes add up. At a scale of
  // 2, a new shape is due once it is off by more than 0.01.
  if (glm::any(glm::greaterThan(glm::abs(ScaleOf(node) - scale), scale * kScaleTolerance))) Reshape();
}

// Queued once, however often it is marked before `Regroup` clears the flag.
void Fixture::MarkForRegrouping() {
  if (!std::exchange(needsRegrouping, true)) simulation.RegroupLater(*this);
}

Role::Kind Fixture::KindUnder(const Rigidbody* rigidbody) const {
  if (CachedCast<const CharacterMover>(&collider)) return Role::Kind::Mover;
  if (collider.isTrigger) return Role::Kind::Trigger;
  if (!rigidbody) return Role::Kind::Scenery;
  return rigidbody->IsKinematic() ? Role::Kind::Kinematic : Role::Kind::Dynamic;
}

void Fixture::Regroup() {
  needsRegrouping = false;
  if (body) std::exchange(body, nullptr)->Remove(*this);
  ownActor.reset();

  Rigidbody* rigidbody = collider.AttachedBody();
  const LayerMask passed = rigidbody ? rigidbody->PassesThrough() : LayerMask();
  role = {KindUnder(rigidbody), {1u << node.Layer()}, simulation.LayersMeeting(node.Layer()) & ~passed};
  ReadAncestry(node, role);
  detected = !rigidbody || rigidbody->DetectsCollisions();

  // Both kinds imply a `rigidbody`. Such a fixture joins its body even with detection off, whereas
  // a trigger or mover then gets no actor at all.
  if (role.kind == Role::Kind::Kinematic || role.kind == Role::Kind::Dynamic) {
    body = Body::Of(*rigidbody);
    body->Add(*this);
  } else if (detected) {
    ownActor = std::make_unique<Actor>();
  }
}

void Fixture::LeaveBody() {
  // Cleared so that `Regroup` does not call `Remove` on a body that is gone.
  body = nullptr;
  MarkForRegrouping();
}

void Fixture::BeforeStep() {
  const bool moved = Refreshed().version != stepVersion && !(stepPose && stepPose->IsNear(pose));
  travel = moved && stepPose ? pose.position - stepPose->position : Vec3();
  stepVersion = version;
  // Left alone after a negligible move, so that small ones add up against it until they count.
  if (moved || !stepPose) stepPose = pose;

  if (!ownActor) return;
  if (!ownActor->IsBuilt()) return ownActor->Build({this}, pose, role, 0);
  moved ? ownActor->Follow(pose) : ownActor->Rest();
}

}  // namespace engine::internal
