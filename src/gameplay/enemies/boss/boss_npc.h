#pragma once

#include <string>
#include <vector>

#include "gameplay/enemies/hostile_npc.h"

namespace gameplay {

class BossNpcBehaviour;
class BossWorldInfoWidget;
class GameDataModel;

/// An enemy with several stages, each a full bar of health or one heavy hit. It cannot be pulled or knocked over. Every
/// lost stage counts as a trigger, and whoever waits for the next one initializes it again. To whoever waits for it, it
/// is a `Hostile` triggerable like any other enemy; tell a boss by its class.
class BossNPC final : public HostileNPC {
 public:
  void Describe(engine::Fields& fields) override;
  void Inject(engine::Container& container) override;

  void Initialize() override;
  void ProcessHit(const RagdollHitInfo& info) override;
  void Kill(engine::Vec3 hitPosition, EHitType hitType, bool shouldTriggerOnDeath) override;
  void TryStopAttackAnimation() override;
  void LightningDamage(float damage) override;
  void FireDamage(float mainDamage, float repeatDamage, float timeActiveDamage, float damageFrequency) override;
  void RepeatAfterBurning(float damage) override;

  /// How many are left.
  int StageCount() const { return stageCount; }
  void UpdateStageCount(int newStageCount) { stageCount = maxStageCount = newStageCount; }
  void ShowBossWorldInfoWidget(bool show);

  void StartShooting();
  void ShootAnimationEvent();
  /// One of its bullets, at random.
  const std::string& BulletName() const;

  engine::Ref<engine::Node> spawnBulletPoint;
  /// Whether its first initialization shows the pips over its head.
  bool needShowWorldInfoWidget = false;
  float LastShootTime = 0;

 private:
  void VirtualAwake() override;
  void ProcessBehaviour() override;
  void SetSpeeds(float share) override;
  void ProcessHook(bool isHook, engine::Node* hookTransform) override;
  void ProcessOnHit(engine::Vec3) override {}
  void ProcessPlayerReviveSignal(const RevivePlayerSignal& signal) override;
  void DeadFromAbility(EHitType) override { MinusStage(); }

  void Announce();
  void WearDown(const RagdollHitInfo& info);
  void MinusStage();
  void LoseStage(const RagdollHitInfo& info);
  void CheckAlive(const RagdollHitInfo& info);
  engine::Task ShakeOffDrill(engine::Ref<RagdollHitbox> part);
  engine::Task ShootAfterDelay(float delay);

  int stageCount = 1;
  int maxStageCount = 1;
  std::vector<std::string> bulletNames;
  /// Seconds from one shot to the next.
  float delayBetweenShoot = 0;
  /// Seconds from the start of a shot until the bullet flies, until it appears, and until the muzzle flashes.
  float totalBulletDelay = 2.43f;
  float spawnBulletDelay = 0.41f;
  float shootAnimationTime = 2.43f;
  /// The same as slow motion has stretched them.
  float correctTotalBulletDelay = 2.43f;
  float correctSpawnBulletDelay = 0.41f;
  float correctShootAnimationTime = 2.43f;
  engine::Ref<engine::ParticleSystem> fireParticle;
  /// Played as it appears in an event level.
  engine::Ref<engine::ParticleSystem> spawnParticle;
  engine::Ref<BossWorldInfoWidget> bossWorldInfoWidget;

  engine::Ref<BossNpcBehaviour> bossBehaviour;
  engine::Ref<GameDataModel> gameDataModel;
  engine::Routine muzzleFlash;
};

}  // namespace gameplay
