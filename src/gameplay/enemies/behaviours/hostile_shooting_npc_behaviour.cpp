#include "gameplay/enemies/behaviours/hostile_shooting_npc_behaviour.h"

#include "engine/physics/character_mover.h"
#include "gameplay/enemies/emotion_view.h"
#include "gameplay/enemies/shooting/hostile_shooting_npc.h"
#include "gameplay/enemies/shooting/shoot_controller.h"
#include "gameplay/player/camera_controller.h"

namespace gameplay {

void HostileShootingNpcBehaviour::Initialize() {
  RangedNpcBehaviour::Initialize();
  ListenToAttacks();
}

void HostileShootingNpcBehaviour::ProcessNpcBehaviour(HostileShootingNPC& npc) {
  const NpcBehaviourData& data = npc.behaviourData;
  if (!BeginFrame(npc) || !playerController->IsTruePos()) return;
  if (!data.isAllowedToShoot) return HostileMeleeNpcBehaviour::ProcessNpcBehaviour(npc);
  if (IsIdling(npc)) return;
  if (data.isThrow) return Tumble(npc);
  if (data.isHooked) return HoldOnHook(npc);
  // It neither walks nor fires while it is still picking itself up.
  if (data.isRagdollOn) return;
  if (IsOutOfRange(npc)) return MoveNpcToPlayer(npc);
  if (IsKnockedOutOfSight(npc)) return MoveNpcToDefaultPosition(npc);
  StandAndShoot(npc);
}

// From there it would go on firing where no touch can reach it.
bool HostileShootingNpcBehaviour::IsKnockedOutOfSight(const HostileNPC& npc) const {
  return npc.timeStartThrow > 0 && !IsAtPost(npc) && !cameraController->InsideCameraView(npc.Position());
}

void HostileShootingNpcBehaviour::StandAndShoot(HostileShootingNPC& npc) {
  LookAtPlayer(npc);
  if (StopMoving(npc)) return;
  npc.characterController->SimpleMove({});
  if (!TryStartShot(npc, npc.LastShootTime)) return;
  npc.StartShooting();
  npc.PlayEmotion(EmotionType::Attack, true);
}

void HostileShootingNpcBehaviour::MoveNpcToPlayer(HostileNPC& npc) {
  // Without its weapon it takes both steps, and so runs twice as fast.
  if (!npc.behaviourData.isAllowedToShoot) BaseNpcBehaviour::MoveNpcToPlayer(npc);
  RangedNpcBehaviour::MoveNpcToPlayer(npc);
}

void HostileShootingNpcBehaviour::ShootToPlayer(HostileShootingNPC& npc) {
  if (MayRelease(npc) && playerController->IsTruePos()) Release(npc, *npc.spawnBulletPoint, npc.bulletName, 0);
}

void HostileShootingNpcBehaviour::StopShooting(HostileShootingNPC& npc) { shootController->StopShoot(npc); }

}  // namespace gameplay
