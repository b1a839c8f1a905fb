#pragma once

#include <memory>

#include "engine/physics/collider.h"
#include "engine/physics/internal/physics_heap.h"
#include "engine/physics/internal/role.h"
#include "engine/physics/internal/shape.h"

namespace engine::internal {

class Actor;
class Body;
class Simulation;

/// A collider while it is switched on: its shape, kept up to date with its node, and its place in the simulation. A
/// solid one under a `Rigidbody` is part of that body's actor; any other has an actor of its own.
class Fixture : public InPhysicsHeap<Fixture> {
 public:
  explicit Fixture(Collider& collider);
  ~Fixture();

  /// The collider's shape and pose as they would be now, for one that may be off.
  static Shape ShapeOf(const Collider& collider);
  static Pose PoseOf(const Collider& collider);

  const Shape& GetShape() { return Refreshed().shape; }
  const Pose& GetPose() { return Refreshed().pose; }
  const Bounds& GetBounds() {
    Refreshed();
    if (bounds.IsEmpty()) bounds = shape.BoundsAt(pose);
    return bounds;
  }

  /// Its fields have changed.
  void Reshape();
  /// Its layer, its ancestors or their bodies have changed; the simulation calls `Regroup` before it next needs it.
  void MarkForRegrouping();
  void Regroup();
  /// Its body is going.
  void LeaveBody();

  /// Brings its actor up to date for the coming step.
  void BeforeStep();

  Collider& collider;
  /// Counts up in the order of switching on.
  const int serial;
  Role role;
  /// False while its body has detection off.
  bool detected = false;
  bool needsRegrouping = false;
  /// The layer that the simulation has it listed under.
  int layer = -1;
  /// How far it has been moved since the step before.
  Vec3 travel;

 private:
  Fixture& Refreshed() {
    if (node.PoseVersion() != version) Refresh();
    return *this;
  }
  void Refresh();
  Role::Kind KindUnder(const Rigidbody* rigidbody) const;

  Simulation& simulation;
  Node& node;
  Shape shape;
  Pose pose;
  Bounds bounds;
  Vec3 scale;
  std::uint32_t version = 0;

  std::optional<Pose> stepPose;
  std::uint32_t stepVersion = 0;
  Body* body = nullptr;
  std::unique_ptr<Actor> ownActor;
};

}  // namespace engine::internal
