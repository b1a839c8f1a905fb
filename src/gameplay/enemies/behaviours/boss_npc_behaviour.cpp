/*
 * Chooses what a boss does in a frame: tumble, hold still, approach, or stand and fire. The checks
 * run in order of priority, so an earlier one shuts out those after it. A shot begins in
 * StandAndShoot and is finished by ShootToPlayer, which waits before it hands over the bullet.
 */
#include "gameplay/enemies/behaviours/boss_npc_behaviour.h"

#include "engine/animation/animator.h"
#include "engine/physics/character_mover.h"
#include "gameplay/enemies/animator_parameters.h"
#include "gameplay/enemies/boss/boss_npc.h"
#include "gameplay/enemies/npc_behaviour_settings.h"
#include "gameplay/enemies/shooting/shoot_controller.h"
#include "gameplay/util/global_date.h"

namespace gameplay {

using namespace engine;

void BossNpcBehaviour::ProcessNpcBehaviour(BossNPC& npc) {
  if (!BeginFrame(npc) || IsIdling(npc)) return;
  if (npc.behaviourData.isThrow) return Tumble(npc);
  if (npc.behaviourData.isHooked || DistanceToPlayer(npc) <= npcBehaviourSettings->bossIgnoreAttackDistance) return;
  if (IsOutOfRange(npc)) return MoveNpcToPlayer(npc);
  if (!StopMoving(npc)) StandAndShoot(npc);
}

void BossNpcBehaviour::StandAndShoot(BossNPC& npc) {
  npc.characterController->SimpleMove({});
  LookAtPlayer(npc);
  if (!GlobalDate::Get().gamePause && TryStartShot(npc, npc.LastShootTime)) npc.StartShooting();
}

Task BossNpcBehaviour::ShootToPlayer(Ref<BossNPC> npc, float totalDelay, float spawnDelay) {
  co_await RealSeconds(spawnDelay);
  // The boss can be gone or hurt by the end of the wait, so both are checked only now. With delays
  // of 2.43 and 0.41 the bullet gets the remaining 2.02 seconds.
  if (npc && MayRelease(*npc)) Release(*npc, *npc->spawnBulletPoint, npc->BulletName(), totalDelay - spawnDelay);
}

void BossNpcBehaviour::StopShooting(BossNPC& npc) {
  npc.ragdollAnimator->SetTrigger(NpcAnimator::Idle);
  shootController->StopShoot(npc);
}

}  // namespace gameplay
