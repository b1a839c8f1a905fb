#pragma once

#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

#include "engine/physics/internal/physics_heap.h"
#include "engine/physics/internal/role.h"
#include "engine/physics/internal/shape.h"

namespace engine::internal {

class Fixture;
class Simulation;

/// One object of Bullet's world, made of some fixtures. Any change clears it and builds it again, but for the parts of
/// a kinematic one, which can be moved where they are. Poses are those of the frame that it was built in, which need
/// not be the centre of mass.
class Actor : public InPhysicsHeap<Actor> {
 public:
  Actor();
  ~Actor();

  static Actor& Of(const btCollisionObject& object) { return *static_cast<Actor*>(object.getUserPointer()); }

  /// `mass` counts only for a dynamic one, which may also have no fixtures.
  void Build(std::vector<Fixture*> fixtures, const Pose& frame, const Role& role, float mass);
  void Clear();
  bool IsBuilt() const { return built; }

  Pose GetPose() const { return FromBullet(object.getWorldTransform()) * centerOfMass.Inverse(); }
  void Teleport(const Pose& frame);

  /// Moves the part of a kinematic actor that stands for `fixtures[index]`, given its pose in the frame, and keeps the
  /// actor's pairs, which a rebuild would drop. With a single part the centre of mass moves with it. False, doing
  /// nothing, for any other actor.
  bool MovePart(std::size_t index, const Pose& inFrame);

  /// For one that is not dynamic, either of these before every step.
  void Follow(const Pose& frame);
  void Rest();

  /// The fixture that a contact's shape index stands for.
  Fixture& FixtureAt(int index) const;
  const std::vector<Fixture*>& Fixtures() const { return fixtures; }
  float Thickness() const;

  btRigidBody object;
  Role role;
  /// Those that the pair cache has paired with this one's proxy; the cache keeps it.
  std::vector<btBroadphaseProxy*> partners;
  /// In the actor's frame.
  Pose centerOfMass;

 private:
  btCollisionShape* AssembleShape(const Pose& frame);
  void AddToWorld(float mass);
  void WakeNeighbours();

  Simulation& simulation;
  std::vector<Fixture*> fixtures;
  /// Keeps the geometry for as long as Bullet may look at it.
  std::vector<Shape> shapes;
  std::unique_ptr<btCompoundShape> compound;
  bool built = false;
  int stepsAtRest = 0;
};

}  // namespace engine::internal
