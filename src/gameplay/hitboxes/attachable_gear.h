#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "gameplay/hitboxes/hit.h"

namespace engine {
class Rigidbody;
}

namespace gameplay {

/// Something that an enemy wears or holds until it is knocked off. Hits on it matter only to whoever listens, as an
/// enemy does to its weapon.
class AttachableGear : public engine::Component, public IHit {
 public:
  void Describe(engine::Fields& fields) override;

  EHitBoxOwner GetHitBoxOwner() const override { return EHitBoxOwner::NPC; }
  void Hit(engine::Vec3 hitPosition, float damage, EHitType hitType, engine::Vec3 hitDirection) override;
  bool Alive() const override { return true; }
  /// Only while it is worn: the drill lets go of it as it falls, as it does of a wearer that dies.
  bool CanDrill() const override { return !knockedOff; }
  EHitMaterialType GetHitMaterial() const override { return hitMaterialType; }

  /// Makes it follow its node again.
  virtual void Reset();
  /// Knocks it off, away from that point.
  virtual void Activate(engine::Vec3 explosionPosition);
  engine::Rigidbody& Rigidbody();

  engine::Event<const RagdollHitInfo&> OnHit;

 protected:
  virtual void VirtualAwake() { Reset(); }

 private:
  void OnWake() final { VirtualAwake(); }
  void OnDisable() final { removal.Kill(); }

  bool needDestroyAfterTimer = false;
  /// In real seconds.
  float destroyAfterTime = 5;
  /// An impulse, in newton seconds.
  float explosionForce = 50;
  EHitMaterialType hitMaterialType = EHitMaterialType::Other;
  /// The one on its own node unless set.
  engine::Ref<engine::Rigidbody> rigidbody;
  bool knockedOff = false;
  engine::Tween removal;
};

/// Gear that shatters into further gear as it is knocked off.
class AttachableGearGlass final : public AttachableGear {
 public:
  void Describe(engine::Fields& fields) override;
  void Reset() override;
  void Activate(engine::Vec3 explosionPosition) override;

 private:
  void VirtualAwake() override;

  engine::Ref<engine::Node> fullObject;
  std::vector<engine::Ref<AttachableGear>> attachableGears;
};

}  // namespace gameplay
