#pragma once

#include "engine/physics/collision.h"
#include "gameplay/environment/base_damage_item.h"

namespace gameplay {

/// What barrels and boxes share: the claw carries them, a throw arms them to break on whatever they touch next, and
/// any hit breaks them where they are.
class ThrowableDamageItem : public BaseDamageItem, public engine::ICollisionListener {
 public:
  bool Hooked(engine::Node* hookObject) override;
  /// Without a throw it falls where it was let go, unarmed, and can be caught again.
  void UnHooked() override;
  void Throw(engine::Vec3 destination) override;
  engine::Rigidbody* GetRigidbody() const override { return rigidbody; }

  void Hit(engine::Vec3 hitPosition, float damage, EHitType hitType, engine::Vec3 hitDirection) override;

 protected:
  using BaseDamageItem::Hit;
  void OnWake() override;
  /// It has taken a hit while whole.
  virtual void Break();
  /// Ends its life as a body, short of bursting.
  void Disarm();

  bool canExplode = false;

 private:
  bool hooked = false;
  engine::Ref<engine::Rigidbody> rigidbody;
};

}  // namespace gameplay
