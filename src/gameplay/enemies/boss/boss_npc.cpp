/*
 * Implements a boss whose life is a count of stages, with ordinary health as the bar of the
 * current one. Hits and deaths by ability lead to LoseStage and on to CheckAlive, which either
 * kills the boss or reports the lost stage and grants a pause. Initialize then readies it for the
 * next stage. Shots run as timed routines, started by StartShooting with delays that SetSpeeds has
 * scaled.
 */
#include "gameplay/enemies/boss/boss_npc.h"

#include "engine/inject/container.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/character_mover.h"
#include "gameplay/enemies/behaviours/boss_npc_behaviour.h"
#include "gameplay/enemies/boss/boss_world_info_widget.h"
#include "gameplay/enemies/emotion_view.h"
#include "gameplay/hitboxes/ragdoll_hitbox.h"
#include "gameplay/level/game_data_model.h"
#include "gameplay/util/utils.h"

namespace gameplay {

using namespace engine;

namespace {
/// For how many seconds it ignores everything after a hit, and after a lost stage.
constexpr float kHitPause = 0.5f;
constexpr float kStagePause = 1.5f;
/// In real seconds: just long enough for the drill to notice and let go.
constexpr float kDrillLock = 0.1f;
}  // namespace

void BossNPC::Describe(Fields& fields) {
  HostileNPC::Describe(fields);
  fields("stageCount", stageCount);
  fields("delayBetweenShoot", delayBetweenShoot);
  fields("spawnBulletPoint", spawnBulletPoint);
  fields("bulletNames", bulletNames);
  fields("fireParticle", fireParticle);
  fields("totalBulletDelay", totalBulletDelay);
  fields("spawnBulletDelay", spawnBulletDelay);
  fields("shootAnimationTime", shootAnimationTime);
  fields("bossWorldInfoWidget", bossWorldInfoWidget);
  fields("spawnParticle", spawnParticle);
  fields("needShowWorldInfoWidget", needShowWorldInfoWidget);
}

void BossNPC::Inject(Container& container) {
  HostileNPC::Inject(container);
  bossBehaviour = container.Resolve<BossNpcBehaviour>();
  gameDataModel = container.Resolve<GameDataModel>();
}

void BossNPC::VirtualAwake() {
  maxStageCount = stageCount;
  currentHitBoxOwner = EHitBoxOwner::Boss;
  ignoreHook = true;
  needThrowAfterHitOtherNpc = false;
  HostileNPC::VirtualAwake();
  for (const Ref<RagdollHitbox>& hitbox : hitboxes) hitbox->MarkAsBoss();
  if (gameDataModel->IsEvent && spawnParticle) spawnParticle->Play();
}

// Runs again for later stages: the announcement and the pips belong to the first call, while the
// refill of health and the release to act happen on every call. Announce goes first because the
// widget takes its counts from BossInfoDataProvider, which learns them from that signal.
void BossNPC::Initialize() {
  if (!std::exchange(isInitialized, true)) {
    Announce();
    if (needShowWorldInfoWidget) ShowBossWorldInfoWidget(true);
  }
  health = maxHealth;
  if (stageCount != maxStageCount) SetHooked(false);
  behaviourData.canProcessBehaviour = true;
  currentDestroyAfterDeathTimer = afterDeathStaySeconds;
}

void BossNPC::Announce() { signalBus->Fire(ActiveBossInfoSignal{true, maxStageCount, stageCount}); }

void BossNPC::ProcessPlayerReviveSignal(const RevivePlayerSignal& signal) {
  HostileNPC::ProcessPlayerReviveSignal(signal);
  // Sends the present counts again after a revive, but not for a boss that has yet to enter the
  // fight or is already dead.
  if (isInitialized && IsAlive()) Announce();
}

void BossNPC::ShowBossWorldInfoWidget(bool show) {
  if (!bossWorldInfoWidget) return;
  bossWorldInfoWidget->GetNode()->SetActive(show);
  if (show) {
    bossWorldInfoWidget->Show();
  } else {
    bossWorldInfoWidget->Hide();
  }
}

void BossNPC::ProcessHook(bool isHook, Node*) {
  // Both taking and letting go of the hook break off a shot in progress.
  SetHooked(isHook);
  TryStopAttackAnimation();
}

// Stages

void BossNPC::ProcessHit(const RagdollHitInfo& info) {
  // Despite its name, timeLastHit holds the time until which hits are ignored. A hit at 10 sets it
  // to 10.5, so one at 10.3 does nothing. If the hit costs a stage, CheckAlive moves it on to
  // 11.5.
  if (!IsAlive() || Time::Now() < timeLastHit) return;
  timeLastHit = Time::Now() + kHitPause;
  Wince(EmotionType::Idle);
  TryStopAttackAnimation();
  // The first group costs a stage whatever the damage or the health left, while the second only
  // drains the bar. Other types still make the boss wince and stop its shot, but take nothing.
  switch (info.hitType) {
    case EHitType::Rocket:
    case EHitType::Environment:
    case EHitType::Turret: return LoseStage(info);
    case EHitType::Weapon:
    case EHitType::ExplosionBarrel: return WearDown(info);
    default: return;
  }
}

// Damage beyond the end of the bar is not carried over. With a maxHealth of 100, two hits of 60
// leave -20, which costs one stage, and the bar is back at 100.
void BossNPC::WearDown(const RagdollHitInfo& info) {
  health -= info.damage;
  if (health > 0) return;
  LoseStage(info);
  health = maxHealth;
  DrawHole(info);
}

void BossNPC::LightningDamage(float damage) {
  if (IsAlive()) HostileNPC::LightningDamage(damage);
}

void BossNPC::FireDamage(float mainDamage, float repeatDamage, float timeActiveDamage, float damageFrequency) {
  if (IsAlive()) HostileNPC::FireDamage(mainDamage, repeatDamage, timeActiveDamage, damageFrequency);
}

void BossNPC::RepeatAfterBurning(float damage) {
  if (IsAlive()) HostileNPC::RepeatAfterBurning(damage);
}

// DeadFromAbility ends up here, so what would be a death by ability takes one stage from the boss.
// The hit has no body part, so it never counts as a head shot and there is no drill to shake off.
void BossNPC::MinusStage() {
  LoseStage({RagdollPartType::None, Position(), EHitType::Fire, 0, {}, nullptr});
  health = maxHealth;
}

void BossNPC::LoseStage(const RagdollHitInfo& info) {
  --stageCount;
  CheckAlive(info);
}

// Expects stageCount to be lowered already. The new count is sent out before the outcome is
// decided, so listeners also hear of the last stage. A boss that survives sends its trigger event
// from here; otherwise that is left to Kill.
void BossNPC::CheckAlive(const RagdollHitInfo& info) {
  signalBus->Fire(BossChangeHealthSignal{stageCount});
  if (stageCount <= 0) {
    Kill(info.position, info.hitType, true);
    ShowDead(info.partType == RagdollPartType::Head);
    return;
  }
  signalBus->Fire<BossChangeStageSignal>();
  SendTriggerableEvent();
  timeLastHit = Time::Now() + kStagePause;
  if (auto* part = info.ragdollTransform ? info.ragdollTransform->Get<RagdollHitbox>() : nullptr) {
    Start(ShakeOffDrill(part));
  }
}

Task BossNPC::ShakeOffDrill(Ref<RagdollHitbox> part) {
  part->SetCanDrill(false);
  co_await RealSeconds(kDrillLock);
  part->SetCanDrill(true);
}

void BossNPC::Kill(Vec3 hitPosition, EHitType hitType, bool shouldTriggerOnDeath) {
  // Has to be read before the base class kills the boss, so that a repeated Kill does not report
  // the end of the fight again.
  const bool wasAlive = IsAlive();
  // A dead zone takes all that are left, or whoever waits for its next stage would wait for ever.
  stageCount = 0;
  ShowBossWorldInfoWidget(false);
  bossBehaviour->StopShooting(*this);
  HostileNPC::Kill(hitPosition, hitType, shouldTriggerOnDeath);
  if (wasAlive) signalBus->Fire<ActiveBossInfoSignal>();
}

// Shooting

void BossNPC::ProcessBehaviour() { bossBehaviour->ProcessNpcBehaviour(*this); }

void BossNPC::SetSpeeds(float share) {
  HostileNPC::SetSpeeds(share);
  behaviourData.delayBetweenShoots = delayBetweenShoot / share;
  correctTotalBulletDelay = totalBulletDelay / share;
  correctSpawnBulletDelay = spawnBulletDelay / share;
  correctShootAnimationTime = shootAnimationTime / share;
}

const std::string& BossNPC::BulletName() const { return Utils::RandomItem(bulletNames); }

void BossNPC::StartShooting() {
  Start(bossBehaviour->ShootToPlayer(this, correctTotalBulletDelay, correctSpawnBulletDelay));
  // The handle lets TryStopAttackAnimation cancel the flash. The bullet's routine has no handle
  // and relies on MayRelease after its wait.
  muzzleFlash = Start(ShootAfterDelay(correctShootAnimationTime));
}

Task BossNPC::ShootAfterDelay(float delay) {
  co_await Seconds(delay);
  ShootAnimationEvent();
}

void BossNPC::ShootAnimationEvent() {
  if (fireParticle) fireParticle->Play();
}

void BossNPC::TryStopAttackAnimation() {
  HostileNPC::TryStopAttackAnimation();
  bossBehaviour->StopShooting(*this);
  muzzleFlash.Stop();
}

}  // namespace gameplay
