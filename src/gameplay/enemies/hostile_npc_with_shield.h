#pragma once

#include "gameplay/enemies/hostile_npc.h"

namespace engine {
class Collider;
}

namespace gameplay {

class HostileMeleeNpcBehaviour;
class ShieldRagdollHitbox;

/// An enemy that stays at its post behind a shield. The shield is not one of its `hitboxes`.
class HostileNPCWithShield : public HostileNPC {
 public:
  void Describe(engine::Fields& fields) override;
  void Kill(engine::Vec3 hitPosition, EHitType hitType, bool shouldTriggerOnDeath) override;
  void SetActiveHitbox(bool isEnable);

 private:
  void VirtualAwake() override;
  void DestroyBody() override;
  void OnShieldHit();
  void SwitchCoveredColliders(bool on);

  engine::Ref<ShieldRagdollHitbox> shield;
  /// Off while the shield stands.
  std::vector<engine::Ref<engine::Collider>> activeCollidersWithoutShield;
  float speedAfterShieldDestroy = 0;
};

/// A shielded enemy that walks up to the player and strikes.
class HostileMeleeNPCWithShield final : public HostileNPCWithShield {
 public:
  void Inject(engine::Container& container) override;

 private:
  void ProcessBehaviour() override;

  engine::Ref<HostileMeleeNpcBehaviour> hostileMeleeNpcBehaviour;
};

}  // namespace gameplay
