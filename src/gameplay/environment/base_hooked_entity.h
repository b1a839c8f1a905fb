#pragma once

#include "engine/scene/component.h"
#include "gameplay/weapons/hooked_object.h"

namespace engine {
class Collider;
}

namespace gameplay {

class ConnectingPoints;

/// A piece of the level that the hook can grab. It goes on the node of the collider that the claw meets.
class BaseHookedEntity : public engine::Component, public IHookedObject {
 public:
  void Describe(engine::Fields& fields) override;

  void AddOffset(engine::Node* hookConnectionPoint) override;
  bool CanHook() const override { return true; }

  /// Switches the collider that the hook finds, if there is one; `destroy` also removes it for good.
  void SetInteractable(bool status, bool destroy = false);
  virtual void Die();

 protected:
  static void Launch(engine::Rigidbody& body, engine::Vec3 destination, float impulse);

  engine::Ref<engine::Collider> hookedCollider;
  engine::Ref<ConnectingPoints> connectingPoints;
  bool isThrow = false;
};

}  // namespace gameplay
