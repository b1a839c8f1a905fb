#pragma once

#include "gameplay/environment/base_destroyable_entity.h"
#include "gameplay/environment/wear.h"
#include "gameplay/hitboxes/hit.h"

namespace gameplay {

/// What doors and walls share: health that only the drill wears down, always at the same point. The collider that
/// touches land on goes on the same node.
class DrillableObstacle : public BaseDestroyableEntity, public IHit {
 public:
  void Describe(engine::Fields& fields) override;

  bool IsAlive() const override { return alive; }

  EHitBoxOwner GetHitBoxOwner() const override { return EHitBoxOwner::Obstacle; }
  void Hit(engine::Vec3 hitPosition, float damage, EHitType hitType, engine::Vec3 hitDirection) override;
  bool Alive() const override { return alive; }
  bool CanDrill() const override { return alive; }
  engine::Vec3 GetHitPoint(engine::Vec3) const override { return drillPoint->Position(); }
  EHitMaterialType GetHitMaterial() const override { return hitMaterialType; }

 protected:
  void OnStart() override;
  void SetAlive(bool value) override { alive = value; }
  float Fraction() const { return HealthFraction(currentHealth, health); }

  /// After every hit, the last included.
  virtual void ShowWear() = 0;
  virtual void Die() = 0;

  engine::Ref<engine::Node> drillPoint;
  float currentHealth = 0;

 private:
  EHitMaterialType hitMaterialType = EHitMaterialType::Wood;
  bool alive = false;
};

}  // namespace gameplay
