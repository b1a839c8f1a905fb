#pragma once

#include <memory>

#include "engine/physics/internal/physics_heap.h"
#include "engine/physics/joint.h"

class btGeneric6DofSpring2Constraint;

namespace engine::internal {

class Body;
class Simulation;

/// A `Joint` while it is switched on. Bullet holds a constraint for it only while one of its bodies is dynamic.
class Link : public InPhysicsHeap<Link> {
 public:
  explicit Link(Joint& joint);
  ~Link();

  /// Makes the constraint, if it is missing and both bodies are ready for it.
  void Engage();
  void Release();

 private:
  void SetLimits();

  Simulation& simulation;
  Joint& joint;
  std::unique_ptr<btGeneric6DofSpring2Constraint> constraint;
  Body* own = nullptr;
  Body* other = nullptr;
};

}  // namespace engine::internal
