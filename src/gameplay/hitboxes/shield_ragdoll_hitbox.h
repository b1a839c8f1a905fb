#pragma once

#include "gameplay/hitboxes/debris.h"
#include "gameplay/hitboxes/ragdoll_hitbox.h"

namespace engine {
class Renderer;
}

namespace gameplay {

/// A shield, which soaks up every hit without a pause and without its bearer noticing, until its health is gone or
/// the hook touches it.
class ShieldRagdollHitbox final : public RagdollHitbox {
 public:
  void Describe(engine::Fields& fields) override;

  void Hit(engine::Vec3 hitPosition, float damage, EHitType hitType, engine::Vec3 hitDirection) override;
  bool Hooked(engine::Node* hookObject) override;
  void UnHooked() override {}
  void SetActiveHitbox(bool) override {}
  void SetRagdollEnabled(bool enabled) override;
  void SetRagdollCollisionsActive(bool enabled) override;

  /// Whether it has been broken or dropped.
  bool IsActivated() const { return isActivated; }
  /// Changes from the collider that weapons meet to the one that it falls with.
  void TurnOnBaseCollider();
  void DestroyParts() { Debris::Destroy(parts); }
  /// Drops it in one piece.
  void ActiveParts();

  /// Raised as it breaks, with the damage of the last hit.
  engine::Event<float> ShieldHit;

 private:
  void VirtualAwake() override;
  void Break(float damage, engine::Vec3 position);
  void ExplodeParts(engine::Vec3 position);

  float health = 100;
  engine::Ref<engine::Collider> weaponCollisionCollider;
  engine::Ref<engine::Collider> baseCollider;
  float explosionForce = 20;
  float explosionRadius = 5;
  engine::Ref<engine::Renderer> shieldRenderer;
  engine::Ref<engine::Node> brokenRoot;
  Debris::Pieces parts;
  engine::Ref<engine::ParticleSystem> dieParticleSystem;

  bool isActivated = false;
  bool isAlive = false;
};

}  // namespace gameplay
