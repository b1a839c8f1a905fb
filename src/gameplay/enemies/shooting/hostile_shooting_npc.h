#pragma once

#include <string>

#include "gameplay/enemies/hostile_melee_npc.h"

namespace gameplay {

class HostileShootingNpcBehaviour;

/// An enemy that stands and fires at the player. Once hooked it has no weapon and is a melee enemy for good.
class HostileShootingNPC final : public HostileMeleeNPC {
 public:
  void Describe(engine::Fields& fields) override;
  void Inject(engine::Container& container) override;

  void Kill(engine::Vec3 hitPosition, EHitType hitType, bool shouldTriggerOnDeath) override;
  void TryStopAttackAnimation() override;

  /// Releases a bullet once the animation has come that far.
  void StartShooting() { Start(ShootAfterDelay(correctDelayStartShoot)); }
  void ShootAnimationEvent();

  engine::Event<> OnShotPerformed;

  engine::Ref<engine::Node> spawnBulletPoint;
  std::string bulletName;
  float LastShootTime = 0;
  bool IsImmortal = false;

 private:
  void ProcessBehaviour() override;
  void SetSpeeds(float share) override;
  void ProcessHook(bool isHook, engine::Node* hookTransform) override;
  void ProcessHookBossSignal(const HookBossSignal& signal) override;
  void LowerWeapon();
  engine::Task ShootAfterDelay(float delay);

  /// Seconds from one shot to the next, and from the start of one to its bullet.
  float delayBetweenShoot = 0;
  float delayStartShoot = 0.5f;
  float correctDelayStartShoot = 0.5f;
  engine::Ref<engine::ParticleSystem> fireParticle;
  engine::Ref<HostileShootingNpcBehaviour> shootingBehaviour;
};

}  // namespace gameplay
