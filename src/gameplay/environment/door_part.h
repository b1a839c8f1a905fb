#pragma once

#include <vector>

#include "gameplay/environment/broken_part.h"
#include "gameplay/environment/wear.h"
#include "gameplay/hitboxes/hit.h"

namespace gameplay {

class ItemHitbox;

/// A panel, bar or lock on a door, with health of its own. Unlike its door it takes hits of every kind.
class DoorPart : public engine::Component, public IHit {
 public:
  void Describe(engine::Fields& fields) override;

  EHitBoxOwner GetHitBoxOwner() const override { return EHitBoxOwner::Obstacle; }
  void Hit(engine::Vec3, float damage, EHitType, engine::Vec3) override { TakeDamage(damage); }
  bool Alive() const override { return currentHealth > 0; }
  bool CanDrill() const override { return Alive(); }
  engine::Vec3 GetHitPoint(engine::Vec3 point) const override { return drillPoint ? drillPoint->Position() : point; }
  EHitMaterialType GetHitMaterial() const override { return hitMaterialType; }

  /// Flings the debris. The part keeps its health and its zones.
  virtual void Explode();

  /// Raised with the share of the door's health that goes with the part.
  engine::Event<float> OnDestroyed;

 protected:
  virtual void HitAnimation() {}
  float Fraction() const { return HealthFraction(currentHealth, health); }

 private:
  void OnStart() override;
  void TakeDamage(float damage);
  void Die();

  engine::Ref<engine::Collider> targetCollider;
  float health = 0;
  engine::Ref<engine::Node> drillPoint;
  float increaseHealthPercent = 0.1f;
  BrokenParts parts;
  float explodeForce = 5;
  float explodeRadius = 2;
  std::vector<engine::Ref<ItemHitbox>> itemHitboxes;
  EHitMaterialType hitMaterialType = EHitMaterialType::Wood;
  engine::Ref<engine::ParticleSystem> dieParticleSystem;

  float currentHealth = 0;
};

}  // namespace gameplay
