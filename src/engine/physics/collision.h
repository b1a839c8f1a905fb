#pragma once

#include <vector>

#include "engine/physics/collider.h"

namespace engine {

struct ContactPoint {
  Vec3 point;
  /// Points away from the other collider.
  Vec3 normal;
};

/// Two solid colliders touching, as one of them sees it.
struct Collision {
  Ref<Collider> own;
  Ref<Collider> other;
  /// The deepest comes first. Never empty on entering.
  std::vector<ContactPoint> contacts;
  /// What the step spent on keeping them apart, in newton seconds; zero when neither body is dynamic.
  Vec3 impulse;
};

// A component that implements one of these hears of the colliders on its node and, beside a `Rigidbody`, of all that
// body's colliders. Calls come after each fixed step, earliest touch first, and may destroy, move or switch off
// anything: a pair of which one is gone or off when its turn comes is not reported, not even as an exit.
//
// Two colliders meet only if the layer matrix lets them and one of them has a `Rigidbody` or is a `CharacterMover`.
// What a body carries (a kinematic body or a trigger below it) never meets that body, and two ragdolls meet only
// while one of them is limp.

class ICollisionListener {
 public:
  virtual ~ICollisionListener() = default;
  virtual void OnCollisionEnter(const Collision& collision) = 0;
  virtual void OnCollisionExit(const Collision&) {}
};

/// Both the trigger and what enters it are told. A fast trigger reports all that it has passed through.
class ITriggerListener {
 public:
  virtual ~ITriggerListener() = default;
  virtual void OnTriggerEnter(Collider& other) = 0;
  virtual void OnTriggerExit(Collider&) {}
};

}  // namespace engine
