#pragma once

#include "engine/scene/layers.h"
#include "gameplay/effects/vfx_controller.h"
#include "gameplay/environment/base_hooked_entity.h"
#include "gameplay/environment/broken_part.h"

namespace engine {
class MeshRenderer;
struct Collision;
}  // namespace engine

namespace gameplay {

class SphereCaster;

/// A hookable prop that breaks into debris, for good, and hurts what it is thrown at.
class BaseDamageItem : public BaseHookedEntity, public IHit {
 public:
  void Describe(engine::Fields& fields) override;
  void Inject(engine::Container& container) override;

  EHitBoxOwner GetHitBoxOwner() const override { return EHitBoxOwner::Obstacle; }
  void Throw(engine::Vec3) override { isThrow = true; }
  engine::Node* GetConnectionPoint(engine::Vec3 hookPosition) const override;

  bool Alive() const override { return alive; }
  bool CanDrill() const override { return alive; }
  EHitMaterialType GetHitMaterial() const override { return hitMaterialType; }

  void Die() override;

 protected:
  void OnWake() override;
  /// On, it falls and collides. Off, it stays wherever it is put and touches nothing.
  void SetPhysicsState(bool status);
  /// Whether it was thrown and has met a thrown or limp enemy, or another damage item.
  bool CanExplodeByThrowing(const engine::Collision& collision) const;
  /// Breaks against what it has struck, and damages that.
  void Hit(const engine::Collision& collision);
  using IHit::Hit;
  virtual void ExplodeParts();

  engine::LayerMask explodeLayerCollision;
  float damage = 0;
  engine::Ref<engine::Rigidbody> targetRogidbody;
  engine::Ref<SphereCaster> sphereCaster;
  /// The impulse of a throw, in newton seconds.
  float force = 20;
  bool alive = false;

 private:
  engine::Ref<engine::Collider> targetCollider;
  engine::Ref<engine::MeshRenderer> itemRenderer;
  engine::Ref<engine::Node> brokenRoot;
  BrokenParts brokenParts;
  float explosionStrength = 100;
  /// Content may set it, but no rule reads it.
  float hitRasius = 0.15f;
  EHitMaterialType hitMaterialType = EHitMaterialType::Other;
  VfxType dieParticleType = VfxType::BarrelExplosion;

  engine::Ref<VfxController> vfxController;
};

}  // namespace gameplay
