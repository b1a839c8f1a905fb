/*
 * Supplies the steps of walking, attacking and being hurt from which enemy behaviours are put
 * together. What they know of one enemy is in flags in that enemy's data, and these tie the steps
 * together. An attack is begun by one call and then carried on by progress reports from the
 * animator, which land the blow and end it. Breaking an attack off sets a flag that holds until a
 * hit reaction animation ends.
 */
#include "gameplay/enemies/behaviours/base_npc_behaviour.h"

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/inject/container.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/character_mover.h"
#include "engine/physics/physics.h"
#include "gameplay/enemies/animator_parameters.h"
#include "gameplay/enemies/behaviours/animator_behaviours.h"
#include "gameplay/enemies/emotion_view.h"
#include "gameplay/enemies/hostile_npc.h"
#include "gameplay/enemies/npc_behaviour_settings.h"
#include "gameplay/enemies/npc_ui_controller.h"
#include "gameplay/enemies/path_view.h"
#include "gameplay/player/camera_controller.h"
#include "gameplay/util/utils.h"

namespace gameplay {

using namespace engine;

namespace {

/// In square metres.
constexpr float kPathPointReached = 1.5f;
/// In metres.
constexpr float kPostRadius = 0.5f;
/// How far above the feet the search for ground starts.
constexpr float kProbeHeight = 2;

void Face(HostileNPC& npc, Vec3 point) {
  const Vec3 direction = Normalized(ProjectOnPlane(point - npc.Position(), kUp));
  // A point straight above or below leaves no direction once flattened, so the enemy keeps its
  // rotation.
  if (direction != Vec3()) npc.SetRotation(LookRotation(direction));
}

// Goes wherever the enemy faces, so it has to be turned first. The percentage slows steps and
// animation alike: a speed of 4 at 0.5 gives 2.
void WalkForward(HostileNPC& npc) {
  NpcBehaviourData& data = npc.behaviourData;
  npc.characterController->SimpleMove(npc.Rotation() * kForward * data.moveSpeed * data.speedAnimationPercent);
  data.isMoving = true;
}

int ReactionTo(RagdollPartType part) {
  return part == RagdollPartType::Head ? 1 : part == RagdollPartType::Hips ? 2 : 0;
}

/// Runs on the enemy, and so ends with it.
Task Burn(HostileNPC* npc, float damage, float seconds, float interval) {
  // The first damage comes after one interval, and a started interval counts in full: 1 second at
  // 0.4 runs with 1, 0.6 and 0.2 left, so it hurts three times. The interval must be above zero,
  // as it alone runs the time down.
  for (; seconds > 0; seconds -= interval) {
    if (!npc->IsAlive()) co_return;
    co_await Seconds(interval);
    npc->RepeatAfterBurning(damage);
  }
  if (npc->fireDamageParticleSystem) npc->fireDamageParticleSystem->Stop();
}

}  // namespace

void BaseNpcBehaviour::Inject(Container& container) {
  playerController = container.Resolve<IBasePlayerController>();
  npcBehaviourSettings = container.Resolve<NpcBehaviourSettings>();
  signalBus = container.Resolve<SignalBus>();
  cameraController = container.Resolve<CameraController>();
  groundLayer = LayerMask::Of({"Environment"});
}

// Walking

void BaseNpcBehaviour::Move(HostileNPC& npc, Vec3 point) {
  Face(npc, point);
  WalkForward(npc);
}

void BaseNpcBehaviour::StartRunning(HostileNPC& npc) {
  // Has to come before the step, which sets `isMoving`; that way the animator is told only when a
  // walk begins.
  if (!npc.behaviourData.isMoving) npc.ragdollAnimator->SetBool(NpcAnimator::IsRunning, true);
  npc.PlayEmotion(EmotionType::Attack, true);
}

void BaseNpcBehaviour::MoveNpcToPlayer(HostileNPC& npc) { Approach(npc, playerController->Position()); }

void BaseNpcBehaviour::MoveNpcToVisiblePosition(HostileNPC& npc) {
  const Vec3 ahead = playerController->Forward() * npcBehaviourSettings->meleeAttackApproachDistance;
  Approach(npc, playerController->Position() + ahead);
}

// A path comes before all else, then a slot in an event level. The given goal is used when there
// is neither.
void BaseNpcBehaviour::Approach(HostileNPC& npc, Vec3 mainModeGoal) {
  StartRunning(npc);
  if (npc.currentPath) return MoveByPath(npc);
  const PointToMove* slot = npc.behaviourData.isEventLevel ? npc.behaviourData.pointToMove : nullptr;
  Move(npc, slot ? slot->pointToMove->Position() : mainModeGoal);
}

void BaseNpcBehaviour::MoveByPath(HostileNPC& npc) {
  npc.CurrentPathIndex = std::max(npc.CurrentPathIndex, 0);
  if (!npc.currentPath->PathEnded(npc.CurrentPathIndex)) {
    const Vec3 point = npc.currentPath->GetPoint(npc.CurrentPathIndex)->Position();
    Move(npc, point);
    // The limit is squared, so a point counts as reached within about 1.22 metres, height
    // included.
    if (LengthSquared(point - npc.Position()) < kPathPointReached) ++npc.CurrentPathIndex;
  }
  // Checked again after the step, so reaching the last point drops the path in the same frame.
  if (npc.currentPath->PathEnded(npc.CurrentPathIndex)) npc.ResetPath();
}

// Heads straight for the post and, unlike `Approach`, pays no heed to a path or slot.
void BaseNpcBehaviour::MoveNpcToDefaultPosition(HostileNPC& npc) {
  StartRunning(npc);
  npc.SetRotation(LookRotation(npc.behaviourData.defaultPosition - npc.Position()));
  WalkForward(npc);
}

bool BaseNpcBehaviour::StopMoving(HostileNPC& npc) {
  if (!std::exchange(npc.behaviourData.isMoving, false)) return false;
  npc.ragdollAnimator->SetBool(NpcAnimator::IsRunning, false);
  return true;
}

void BaseNpcBehaviour::StopMovingAndLookAtPlayer(HostileNPC& npc) {
  StopMoving(npc);
  LookAtPlayer(npc);
}

void BaseNpcBehaviour::LookAtPlayer(HostileNPC& npc) { Face(npc, playerController->Position()); }

bool BaseNpcBehaviour::IsAtPost(const HostileNPC& npc) const {
  return glm::distance(npc.Position(), npc.behaviourData.defaultPosition) <= kPostRadius;
}

float BaseNpcBehaviour::DistanceToPlayer(const HostileNPC& npc) const {
  return glm::distance(npc.Position(), playerController->Position());
}

IApproachSlots& BaseNpcBehaviour::Slots() const { return *playerController.As<IApproachSlots>(); }

void BaseNpcBehaviour::FreePointToMove(HostileNPC& npc) {
  const PointToMove* slot = std::exchange(npc.behaviourData.pointToMove, nullptr);
  // The slot is freed only if it is still reserved for this enemy, as otherwise another's
  // reservation would be wiped. The event level check comes first because only there does the
  // player controller have slots.
  if (slot && npc.behaviourData.isEventLevel && slot->reservedNpc == &npc) {
    Slots().UpdatePointState(slot->lineIndex, slot->id, nullptr);
  }
}

// Steps of a frame

void BaseNpcBehaviour::UpdateAnimatorSpeed(HostileNPC& npc, float newSpeed) {
  // The base speed is stored without the percentage, so that applying it again each frame doesn't
  // compound: 1.5 at 0.5 stays 0.75.
  npc.behaviourData.baseAnimationSpeed = newSpeed;
  npc.ragdollAnimator->speed = newSpeed * npc.behaviourData.speedAnimationPercent;
}

bool BaseNpcBehaviour::BeginFrame(HostileNPC& npc) {
  UpdateAnimatorSpeed(npc, npc.behaviourData.baseAnimationSpeed);
  return npc.behaviourData.canProcessBehaviour;
}

bool BaseNpcBehaviour::IsIdling(HostileNPC& npc) {
  float& secondsLeft = npc.behaviourData.idleDurationOnActivation;
  if (secondsLeft <= 0) return false;
  // The frame that uses up the rest still counts as idle: with 0.02 left and a frame of 0.03 it
  // returns true, and false from the next frame on.
  secondsLeft -= Time::Delta();
  return true;
}

bool BaseNpcBehaviour::TryGetUp(HostileNPC& npc) {
  // The slot is given up on the first call, while the enemy still lies, so that others can take
  // it.
  FreePointToMove(npc);
  if (Time::Now() <= npc.timeStartThrow + npc.throwDuration) return false;
  npc.behaviourData.isThrow = false;
  npc.GetUp();
  return true;
}

void BaseNpcBehaviour::HoldOnHook(HostileNPC& npc) {
  npc.characterController->GetNode()->SetLocalPosition(npc.hookedLocalPosition);
}

bool BaseNpcBehaviour::CheckSurface(const HostileNPC& npc) const {
  // The allowed distance counts from the raised start: 3 would reach 1 metre below the feet.
  const Ray down(npc.Position() + kUp * kProbeHeight, -kUp);
  return Physics::Raycast(down, npcBehaviourSettings->maxDistanceToSurface, groundLayer).has_value();
}

void BaseNpcBehaviour::PanicInMidAir(HostileNPC& npc) {
  npc.ProcessHit({RagdollPartType::None, npc.Position(), EHitType::DeadZone, 0, {}, nullptr});
}

// Attacks

void BaseNpcBehaviour::StartAttack(HostileNPC& npc) {
  npc.behaviourData.isAttacking = true;
  npc.behaviourData.hasDealtDamage = false;
  npc.npcUiController->ActivateAttack(true);
  npc.npcUiController->UpdateAttackProgress(0);
  UpdateAnimatorSpeed(npc, npc.behaviourData.animationSpeedWhenAttackStart);
  // The upper bound is excluded, so this picks 1 or 2.
  npc.ragdollAnimator->SetInteger(NpcAnimator::AttackActionType, Random().Range(1, 3));
  npc.ragdollAnimator->SetTrigger(NpcAnimator::PerformAttack);
  npc.PlayEmotion(EmotionType::Attack, true);
}

void BaseNpcBehaviour::ListenToAttacks() {
  AttackFinishedAnimatorBehavior::OnAttackAnimationProgressed().Add(
      this, &BaseNpcBehaviour::ProcessOnAttackAnimationProgressed);
}

void BaseNpcBehaviour::ProcessOnAttackAnimationProgressed(HostileNPC& npc, float progress) {
  NpcBehaviourData& data = npc.behaviourData;
  if (!data.canProcessBehaviour) return;
  // Only a report from before the damage point arms the blow. With the point at 0.4, a report of
  // 0.1 arms it and one of 0.4 or more lands it.
  if (progress >= 0 && progress < data.meleeAttackDamagePoint) data.canAttack = true;

  const bool isUndisturbed = data.isAttacking && data.canAttack && !data.ignoreAttack && !data.isGetDamage;
  if (isUndisturbed && playerController->IsAlive() && playerController->IsTruePos()) {
    // The bar fills up to the blow, not to the end of the animation: with the point at 0.4, a
    // progress of 0.2 shows as 0.5.
    npc.npcUiController->UpdateAttackProgress(Utils::Map(progress, 0, data.meleeAttackDamagePoint, 0, 1));
    if (!data.hasDealtDamage && progress >= data.meleeAttackDamagePoint) LandAttack(npc);
  }
  // Stands outside the check above, so an attack that was disturbed, or outlived the player, still
  // ends.
  if (progress >= 1 && data.isAttacking) EndAttack(npc);
}

void BaseNpcBehaviour::LandAttack(HostileNPC& npc) {
  npc.behaviourData.canAttack = false;
  // Both flags change before the signal goes out, so whatever it sets off finds the blow already
  // dealt.
  npc.behaviourData.hasDealtDamage = true;
  EndWindUp(npc);
  signalBus->Fire(PlayerGetDamageSignal{npc.damageAmount, DeathType::NPC});
}

// Runs at the blow and again at the end, since an attack that never lands must lose its bar and
// wind-up speed too.
void BaseNpcBehaviour::EndWindUp(HostileNPC& npc) {
  UpdateAnimatorSpeed(npc, npc.behaviourData.animationSpeedWhenAttackPoint);
  npc.npcUiController->ActivateAttack(false);
}

void BaseNpcBehaviour::EndAttack(HostileNPC& npc) {
  npc.behaviourData.isAttacking = false;
  EndWindUp(npc);
}

void BaseNpcBehaviour::TryStopAttackAnimation(HostileNPC& npc) {
  NpcBehaviourData& data = npc.behaviourData;
  // Repeated calls do nothing until a hit reaction ends and clears the flag.
  if (std::exchange(data.ignoreAttack, true)) return;
  data.isMoving = data.canAttack = false;
  EndAttack(npc);
  // A trigger that the animator hasn't used yet would otherwise start the attack after all.
  npc.ragdollAnimator->ResetTrigger(NpcAnimator::PerformAttack);
  // Needed here because `isMoving` is already false, so `StopMoving` would return before it
  // reached the animator.
  npc.ragdollAnimator->SetBool(NpcAnimator::IsRunning, false);
}

// Being hurt

void BaseNpcBehaviour::ListenToHitReactions() {
  HitReactionAnimatorBehaviour::OnAnimationStart().Add(this, &BaseNpcBehaviour::ProcessOnHitReactionAnimationStart);
  HitReactionAnimatorBehaviour::OnAnimationEnd().Add(this, &BaseNpcBehaviour::ProcessOnHitReactionAnimationEnd);
}

// Without this no later attack could land, as blows are held back while the flag is set.
void BaseNpcBehaviour::ProcessOnHitReactionAnimationEnd(HostileNPC& npc) { npc.behaviourData.ignoreAttack = false; }

void BaseNpcBehaviour::OnHitStateChanged(HostileNPC& npc, RagdollPartType part, bool active) {
  // The end of a contact always counts: an enemy that was hooked in the middle of one would flinch for good.
  if (npc.behaviourData.isHooked && active) return;
  npc.behaviourData.isGetDamage = active;
  if (active) {
    // The part is set before the trigger, so the animator has it when it picks the reaction.
    npc.ragdollAnimator->SetInteger(NpcAnimator::DamageType, ReactionTo(part));
    npc.ragdollAnimator->SetTrigger(NpcAnimator::StartGetDamage);
  }
  npc.ragdollAnimator->SetBool(NpcAnimator::GetDamage, active);
}

void BaseNpcBehaviour::GetFireDamage(HostileNPC& npc, float damage, float timeActiveDamage, float damageFrequency) {
  // Fires don't add up: a new one of 3 seconds on an enemy with 2 left burns for 3, not 5.
  npc.fireDamageCoroutine.Stop();
  npc.fireDamageCoroutine = npc.Start(Burn(&npc, damage, timeActiveDamage, damageFrequency));
}

}  // namespace gameplay
