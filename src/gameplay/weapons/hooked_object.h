#pragma once

#include "engine/core/event.h"
#include "gameplay/hitboxes/hit.h"

namespace engine {
class Rigidbody;
}

namespace gameplay {

/// Anything the hook can grab, pull and throw. The claw looks for it on the node of the collider it touches.
class IHookedObject {
 public:
  virtual ~IHookedObject() = default;

  /// The claw has touched it. It attaches itself to `hookObject` and returns true, or refuses.
  virtual bool Hooked(engine::Node* hookObject) = 0;
  /// The hook has given it up; comes once for every accepted grab.
  virtual void UnHooked() = 0;
  /// Follows `UnHooked` when the player throws it. `destination` is a point in the world.
  virtual void Throw(engine::Vec3 destination) = 0;
  /// Follows an accepted grab if it has a body: it shifts itself onto that point of the claw.
  virtual void AddOffset(engine::Node* hookConnectionPoint) = 0;
  virtual bool CanHook() const = 0;
  /// `Boss` makes the claw stick instead of pulling.
  virtual EHitBoxOwner GetHitBoxOwner() const = 0;
  /// The body that is pulled, if there is one.
  virtual engine::Rigidbody* GetRigidbody() const = 0;
  /// The place to hold it by that is nearest to `hookPosition`. Never null.
  virtual engine::Node* GetConnectionPoint(engine::Vec3 hookPosition) const = 0;

  /// Raised when the object is destroyed.
  engine::Event<> OnDie;
};

}  // namespace gameplay
