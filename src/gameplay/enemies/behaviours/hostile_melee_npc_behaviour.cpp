/*
 * Picks one reaction per frame for an enemy that fights hand to hand, and mid-air panic comes
 * before everything else. Chase brings the enemy into view, then into reach, and only then lets it
 * strike. In an event level CheckMoveNextPoint also gives it a slot to stand on and swaps that for
 * a better one when it can.
 */
#include "gameplay/enemies/behaviours/hostile_melee_npc_behaviour.h"

#include "gameplay/enemies/emotion_view.h"
#include "gameplay/enemies/hostile_npc.h"
#include "gameplay/enemies/npc_behaviour_settings.h"
#include "gameplay/player/camera_controller.h"

namespace gameplay {

using namespace engine;

namespace {
/// In square metres.
constexpr float kSlotReached = 0.05f;
}  // namespace

void HostileMeleeNpcBehaviour::Initialize() {
  ListenToAttacks();
  ListenToHitReactions();
}

void HostileMeleeNpcBehaviour::ProcessNpcBehaviour(HostileNPC& npc) {
  const NpcBehaviourData& data = npc.behaviourData;
  if (!BeginFrame(npc) || IsIdling(npc) || data.ignoreAttack || !playerController->IsTruePos()) return;
  if (!CheckSurface(npc)) {
    PanicInMidAir(npc);
  } else if (data.isThrow) {
    TryGetUp(npc);
  } else if (data.isHooked) {
    StopMoving(npc);
    HoldOnHook(npc);
  } else if (data.isRagdollOn) {
    FreePointToMove(npc);
  } else {
    Chase(npc);
  }
}

void HostileMeleeNpcBehaviour::Chase(HostileNPC& npc) {
  const NpcBehaviourData& data = npc.behaviourData;
  const bool canMove = CheckMoveNextPoint(npc);
  if (canMove && !cameraController->InsideCameraView(npc.Position())) return MoveNpcToVisiblePosition(npc);

  const bool isInReach = DistanceToPlayer(npc) <= npcBehaviourSettings->meleeAttackApproachDistance;
  // In an event level being in reach does not end the walk; the enemy goes on until
  // CheckMoveNextPoint finds it on its slot.
  if (canMove && (!isInReach || data.isEventLevel)) return MoveNpcToPlayer(npc);

  StopMovingAndLookAtPlayer(npc);
  if (isInReach && !data.isAttacking && !data.isGetDamage && playerController->IsAlive()) StartAttack(npc);
}

bool HostileMeleeNpcBehaviour::CheckMoveNextPoint(HostileNPC& npc) {
  if (!npc.behaviourData.isEventLevel) return true;
  PointToMove*& slot = npc.behaviourData.pointToMove;
  const bool hadNone = !slot;
  if (hadNone || slot->reservedNpc != &npc) {
    slot = &Slots().GetEmptyPoint(npc, true);
  } else {
    MoveUpToInnerRing(npc);
  }

  const Vec3 place = slot->pointToMove->Position();
  // The distance is squared, so 0.05 means about 0.22 metres. Once that close, the enemy is set
  // exactly on the slot and stays there.
  if (hadNone || LengthSquared(place - npc.Position()) > kSlotReached) return true;
  npc.SetPosition(place);
  return false;
}

void HostileMeleeNpcBehaviour::MoveUpToInnerRing(HostileNPC& npc) {
  PointToMove& candidate = Slots().GetEmptyPoint(npc, false);
  if (candidate.lineIndex >= npc.behaviourData.pointToMove->lineIndex) return;
  FreePointToMove(npc);
  Slots().UpdatePointState(candidate.lineIndex, candidate.id, &npc);
  npc.behaviourData.pointToMove = &candidate;
}

void HostileMeleeNpcBehaviour::LandAttack(HostileNPC& npc) {
  npc.PlayEmotion(EmotionType::Attack, true);
  BaseNpcBehaviour::LandAttack(npc);
}

}  // namespace gameplay
