#pragma once

#include <vector>

#include "engine/physics/collision.h"
#include "gameplay/environment/base_hooked_entity.h"

namespace gameplay {

class ITriggerable;

/// A prop that never breaks and can be thrown again and again. For a short while after each throw it damages what it
/// touches, each enemy or obstacle once. It needs a `Rigidbody` on its node, and removes itself without one.
class LevelItem : public BaseHookedEntity, public engine::ICollisionListener {
 public:
  void Describe(engine::Fields& fields) override;

  bool Hooked(engine::Node* hookObject) override;
  void UnHooked() override;
  void Throw(engine::Vec3 destination) override;
  EHitBoxOwner GetHitBoxOwner() const override { return EHitBoxOwner::Obstacle; }
  engine::Rigidbody* GetRigidbody() const override { return targetRogidbody; }
  engine::Node* GetConnectionPoint(engine::Vec3 hookPosition) const override;

  void OnCollisionEnter(const engine::Collision& collision) override;

 private:
  void OnWake() override;
  void OnStart() override;
  void OnFrame() override;
  void SetPhysicsState(bool status);
  /// False when this throw has already hit the enemy or obstacle that the node belongs to.
  bool TryClaimHit(const engine::Node& struck);

  float damage = 1000;
  EHitMaterialType hitMaterialType = EHitMaterialType::Other;
  /// The impulse of a throw, in newton seconds.
  float force = 20;

  engine::Ref<engine::Rigidbody> targetRogidbody;
  std::vector<engine::Ref<engine::Collider>> colliders;
  bool hooked = false;
  std::vector<engine::Ref<ITriggerable>> hitted;
  float throwTime = 0;
};

}  // namespace gameplay
