#pragma once

#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

#include "engine/physics/internal/role.h"
#include "engine/physics/internal/shape.h"

namespace engine::internal {

class Fixture;
class Simulation;

/// One object of Bullet's world, made of some fixtures. It is never edited: any change clears it and builds it again.
/// Poses are those of the frame that it was built in, which need not be the centre of mass.
class Actor {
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

  /// For one that is not dynamic, either of these before every step.
  void Follow(const Pose& frame);
  void Rest();

  /// The fixture that a contact's shape index stands for.
  Fixture& FixtureAt(int index) const;
  const std::vector<Fixture*>& Fixtures() const { return fixtures; }
  float Thickness() const;

  btRigidBody object;
  Role role;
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
