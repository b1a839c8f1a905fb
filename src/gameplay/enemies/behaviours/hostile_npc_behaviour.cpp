/*
 * Runs an enemy that guards a fixed place. ProcessNpcBehaviour deals with throws, hooks and falls
 * first, and GuardPost takes over only when none of them applies.
 */
#include "gameplay/enemies/behaviours/hostile_npc_behaviour.h"

#include "engine/physics/character_mover.h"
#include "gameplay/enemies/emotion_view.h"
#include "gameplay/enemies/hostile_npc.h"
#include "gameplay/enemies/npc_behaviour_settings.h"

namespace gameplay {

void HostileNpcBehaviour::Initialize() {
  ListenToAttacks();
  ListenToHitReactions();
}

void HostileNpcBehaviour::ProcessNpcBehaviour(HostileNPC& npc) {
  const NpcBehaviourData& data = npc.behaviourData;
  if (!BeginFrame(npc) || IsIdling(npc)) return;
  // This comes before the ignoreAttack and IsTruePos checks, so a thrown enemy can get up even
  // while those keep it from doing anything else.
  if (data.isThrow) {
    if (TryGetUp(npc)) npc.PlayEmotion(EmotionType::Idle, true);
    return;
  }
  if (data.ignoreAttack || !playerController->IsTruePos()) return;
  if (data.isHooked) return HoldOnHook(npc);
  if (data.isRagdollOn) return;
  npc.characterController->SimpleMove({});
  if (!CheckSurface(npc)) return PanicInMidAir(npc);
  GuardPost(npc);
}

void HostileNpcBehaviour::GuardPost(HostileNPC& npc) {
  const NpcBehaviourData& data = npc.behaviourData;
  if (!IsAtPost(npc)) return MoveNpcToDefaultPosition(npc);
  // The call that finds it back at its post only ends the walk. A strike has to wait for a later
  // call that finds isMoving off.
  if (data.isMoving) return StopMovingAndLookAtPlayer(npc);
  const bool isInReach = DistanceToPlayer(npc) <= npcBehaviourSettings->meleeAttackApproachDistance;
  if (isInReach && !data.isAttacking && playerController->IsAlive()) StartAttack(npc);
}

}  // namespace gameplay
