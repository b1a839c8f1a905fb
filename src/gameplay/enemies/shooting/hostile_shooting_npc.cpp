/*
 * Adds a ranged attack to the melee enemy and leaves the choice of when to fire to the shared
 * shooting behaviour. A shot starts with StartShooting, waits for the wind-up and then passes
 * through ShootAnimationEvent to the behaviour. Stopping the attack or being hooked runs the melee
 * part first and then undoes the shooting part.
 */
#include "gameplay/enemies/shooting/hostile_shooting_npc.h"

#include "engine/animation/animator.h"
#include "engine/inject/container.h"
#include "engine/particles/particle_system.h"
#include "gameplay/enemies/animator_parameters.h"
#include "gameplay/enemies/behaviours/hostile_shooting_npc_behaviour.h"

namespace gameplay {

using namespace engine;

namespace {
constexpr float kLowerWeaponSeconds = 0.15f;
}

void HostileShootingNPC::Describe(Fields& fields) {
  HostileMeleeNPC::Describe(fields);
  fields("delayBetweenShoot", delayBetweenShoot);
  fields("spawnBulletPoint", spawnBulletPoint);
  fields("bulletName", bulletName);
  fields("fireParticle", fireParticle);
  fields("delayStartShoot", delayStartShoot);
  fields("IsImmortal", IsImmortal);
}

void HostileShootingNPC::Inject(Container& container) {
  HostileMeleeNPC::Inject(container);
  shootingBehaviour = container.Resolve<HostileShootingNpcBehaviour>();
}

void HostileShootingNPC::ProcessBehaviour() { shootingBehaviour->ProcessNpcBehaviour(*this); }

// Delays are divided by the share of speed, so a slower enemy waits longer: with a share of 0.5, a
// wind-up of 0.5 seconds becomes 1. The share must be above 0. A wind-up that is already running
// keeps its old delay, as StartShooting passes it by value.
void HostileShootingNPC::SetSpeeds(float share) {
  HostileMeleeNPC::SetSpeeds(share);
  behaviourData.delayBetweenShoots = delayBetweenShoot / share;
  correctDelayStartShoot = delayStartShoot / share;
}

Task HostileShootingNPC::ShootAfterDelay(float delay) {
  co_await Seconds(delay);
  ShootAnimationEvent();
}

void HostileShootingNPC::ShootAnimationEvent() {
  OnShotPerformed.Raise();
  if (fireParticle) fireParticle->Play();
  shootingBehaviour->ShootToPlayer(*this);
}

void HostileShootingNPC::TryStopAttackAnimation() {
  HostileMeleeNPC::TryStopAttackAnimation();
  shootingBehaviour->StopShooting(*this);
}

void HostileShootingNPC::ProcessHook(bool isHook, Node* hookTransform) {
  HostileMeleeNPC::ProcessHook(isHook, hookTransform);
  // This runs for the release as well as for the catch, whatever isHook says.
  LowerWeapon();
}

void HostileShootingNPC::ProcessHookBossSignal(const HookBossSignal&) {
  TryStopAttackAnimation();
  LowerWeapon();
}

void HostileShootingNPC::LowerWeapon() {
  ragdollAnimator->SetInteger(NpcAnimator::IdleIndex, 1);
  ragdollAnimator->CrossFade(NpcAnimator::Idle, kLowerWeaponSeconds);
}

void HostileShootingNPC::Kill(Vec3 hitPosition, EHitType hitType, bool shouldTriggerOnDeath) {
  // For an immortal enemy the whole call is dropped, including whatever the base class would
  // trigger on death.
  if (!IsImmortal) HostileMeleeNPC::Kill(hitPosition, hitType, shouldTriggerOnDeath);
}

}  // namespace gameplay
