#pragma once

#include "engine/scene/component.h"
#include "gameplay/hitboxes/hit.h"

namespace gameplay {

/// A zone, shaped by the collider on its node, that passes the damage of every hit on to whoever listens.
class ItemHitbox : public engine::Component, public IHit {
 public:
  void Describe(engine::Fields& fields) override;

  /// Switches the zone and its collider.
  void MakeAlive(bool alive);

  EHitBoxOwner GetHitBoxOwner() const override { return EHitBoxOwner::Obstacle; }
  void Hit(engine::Vec3, float damage, EHitType, engine::Vec3) override { OnHit.Raise(damage); }
  bool Alive() const override { return isAlive; }
  bool CanDrill() const override { return isAlive; }
  EHitMaterialType GetHitMaterial() const override { return hitMaterialType; }

  engine::Event<float> OnHit;

 private:
  EHitMaterialType hitMaterialType = EHitMaterialType::Other;
  bool isAlive = false;
};

}  // namespace gameplay
