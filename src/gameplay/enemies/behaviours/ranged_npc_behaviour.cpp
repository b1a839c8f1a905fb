/*
 * Supplies the steps that shooters and bosses share: approaching, tumbling after a throw, and
 * firing. TryStartShot opens a shot and starts the cooldown; the derived behaviours later ask
 * MayRelease and then call Release, which passes the bullet to the ShootController.
 */
#include "gameplay/enemies/behaviours/ranged_npc_behaviour.h"

#include "engine/animation/animator.h"
#include "engine/inject/container.h"
#include "engine/physics/character_mover.h"
#include "gameplay/enemies/animator_parameters.h"
#include "gameplay/enemies/hostile_npc.h"
#include "gameplay/enemies/npc_behaviour_settings.h"
#include "gameplay/enemies/path_view.h"
#include "gameplay/enemies/shooting/shoot_controller.h"
#include "gameplay/player/camera_controller.h"

namespace gameplay {

using namespace engine;

void RangedNpcBehaviour::Inject(Container& container) {
  HostileMeleeNpcBehaviour::Inject(container);
  shootController = container.Resolve<ShootController>();
}

void RangedNpcBehaviour::Initialize() { signalBus->Subscribe(this, &RangedNpcBehaviour::ProceedPlayerReviveSignal); }

void RangedNpcBehaviour::MoveNpcToPlayer(HostileNPC& npc) {
  StartRunning(npc);
  if (npc.currentPath) return MoveByPath(npc);
  Move(npc, playerController->Position());
}

bool RangedNpcBehaviour::IsOutOfRange(const HostileNPC& npc) const {
  return npc.behaviourData.isEventLevel && DistanceToPlayer(npc) > npcBehaviourSettings->eventShootDistance;
}

void RangedNpcBehaviour::Tumble(HostileNPC& npc) {
  TryGetUp(npc);
  // A limp ragdoll takes the mover along by itself; sliding it as well would throw the body twice.
  if (npc.IsLimp()) return;
  // The push fades evenly over the throw. For one of 2 seconds that began at 10, the share at 10.5
  // is (10 + 2 - 10.5) / 2 = 0.75, so three quarters of throwForceForward is left. throwDuration
  // must not be zero.
  const float shareLeft = (npc.timeStartThrow + npc.throwDuration - Time::Now()) / npc.throwDuration;
  npc.characterController->SimpleMove(npc.throwDirection * Lerp(0.0f, npc.throwForceForward, shareLeft));
  RotateWhenThrowing(npc);
}

void RangedNpcBehaviour::RotateWhenThrowing(HostileNPC& npc) {
  // The body faces against the throw, and dropping the vertical part of the direction keeps it
  // upright.
  npc.SetRotation(LookRotation(ProjectOnPlane(-npc.throwDirection, kUp)));
}

bool RangedNpcBehaviour::TryStartShot(HostileNPC& npc, float& lastShootTime) {
  const NpcBehaviourData& data = npc.behaviourData;
  // The flag lifts only the wait, not the other conditions, and stays set until a shot really
  // starts. It belongs to the behaviour, so the first enemy to fire through this object uses it
  // up.
  const bool isDue = ignoreCooldown || Time::Now() - lastShootTime > data.delayBetweenShoots;
  if (!isDue || !data.isAllowedToShoot || data.ignoreAttack || data.isGetDamage) return false;
  ignoreCooldown = false;
  lastShootTime = Time::Now();
  npc.ragdollAnimator->SetTrigger(NpcAnimator::Shoot);
  return true;
}

bool RangedNpcBehaviour::MayRelease(const HostileNPC& npc) const {
  const NpcBehaviourData& data = npc.behaviourData;
  return npc.IsAlive() && data.canProcessBehaviour && !data.isGetDamage && !data.ignoreAttack && !data.isHooked;
}

void RangedNpcBehaviour::Release(HostileNPC& npc, Node& spawnPoint, const std::string& bulletName, float delay) {
  // The aim is the camera's position at this moment, not where it was when the shot began.
  shootController->Shoot(npc, spawnPoint, cameraController->GetNode()->Position(), bulletName, delay);
}

}  // namespace gameplay
