#pragma once

#include <vector>

#include "gameplay/hitboxes/debris.h"
#include "gameplay/hitboxes/ragdoll_hitbox.h"

namespace framework {
class UIManager;
}

namespace gameplay {

/// A piece of armour that covers body parts until it bursts. Its enemy sees every hit on it, but with no damage.
/// Breaking switches its node off, so its break effect has to sit elsewhere.
class BaseArmorHitbox : public RagdollHitbox {
 public:
  void Describe(engine::Fields& fields) override;
  void Hit(engine::Vec3 hitPosition, float damage, EHitType hitType, engine::Vec3 hitDirection) override;
  engine::Vec3 GetHitPoint(engine::Vec3 point) const override { return hitPoint ? hitPoint->Position() : point; }

 protected:
  void VirtualAwake() override;
  void VirtualDestroy() override { Debris::Destroy(parts); }

  virtual float HealthAfter(float damage) const { return health - damage; }
  /// Hides the whole armour and shows its pieces.
  virtual void ShowPieces() = 0;
  void ActiveParts(engine::Vec3 hitPosition);

  std::vector<engine::Ref<RagdollHitbox>> linkedHitboxes;

 private:
  float health = 0;
  float explosionForce = 0;
  float explosionRadius = 0;
  Debris::Pieces parts;
  /// Where the drill works on it; without one, where it was aimed.
  engine::Ref<engine::Node> hitPoint;
  engine::Ref<engine::ParticleSystem> dieParticleSystem;
  bool isBroken = false;
};

/// Armour that only damage breaks. The hook holds it like any body part, and hits on what it covers are lost.
class ArmorRagdollHitbox final : public BaseArmorHitbox {
 public:
  void Describe(engine::Fields& fields) override;

 private:
  void ShowPieces() override;

  engine::Ref<engine::Node> partsRoot;
  engine::Ref<engine::Node> entireView;
};

/// Armour that the hook breaks at a touch, as any hit does on a boss. It takes the hits on what it covers as its own.
class HookedArmorRagdollHitbox final : public BaseArmorHitbox {
 public:
  void Describe(engine::Fields& fields) override;
  void Inject(engine::Container& container) override;

  EHitBoxOwner GetHitBoxOwner() const override;
  bool Hooked(engine::Node* hookObject) override;

 private:
  void VirtualAwake() override;
  float HealthAfter(float damage) const override { return isBoss ? 0 : BaseArmorHitbox::HealthAfter(damage); }
  void ShowPieces() override;
  void InvisibleHit(const RagdollHitInfo& info);
  void TellTutorial(const engine::Node& brokenView) const;

  std::vector<engine::Ref<engine::Node>> partsRoots;
  std::vector<engine::Ref<engine::Node>> entireViews;
  engine::Ref<framework::UIManager> uiManager;
};

}  // namespace gameplay
