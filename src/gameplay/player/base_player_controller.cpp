/*
 * Holds the behaviour of the player that does not depend on how it travels: level start and
 * finish, death, and the pull towards a boss part. `position` is the one source for where the
 * player is, and `PushPosition` copies it to the camera and the body, so a change to it shows only
 * after a push. `StartPull` and `EndPull` bracket a pull, during which `MoveToBoss` advances
 * `position` by one frame per call. The signal handlers subscribed here are virtual, so a signal
 * reaches the derived class's override.
 */
#include "gameplay/player/base_player_controller.h"

#include "engine/core/time.h"
#include "engine/inject/container.h"
#include "framework/game_core/game_flow.h"
#include "gameplay/enemies/hostile_npc.h"
#include "gameplay/level/base_level_view.h"
#include "gameplay/player/camera_controller.h"
#include "gameplay/player/player_entity_visual.h"
#include "gameplay/player/player_settings.h"

namespace gameplay {

void BasePlayerController::Inject(engine::Container& container) {
  signalBus = container.Resolve<engine::SignalBus>();
  playerVisual = container.Resolve<PlayerEntityVisual>();
  cameraController = container.Resolve<CameraController>();
  playerSettings = container.Resolve<PlayerSettings>();
  baseLevelView = container.Resolve<BaseLevelView>();
  levelResult = container.Resolve<framework::ILevelResult>();
}

void BasePlayerController::SubscribeAll() {
  signalBus->Subscribe(this, &BasePlayerController::ProcessRevivePlayerSignal);
  signalBus->Subscribe(this, &BasePlayerController::ProcessNpcInitializedSignal);
  signalBus->Subscribe(this, &BasePlayerController::ProcessPlayerDeathSignal);
  signalBus->Subscribe(this, &BasePlayerController::ProcessHookBossSignal);
}

engine::Vec3 BasePlayerController::Forward() const { return playerVisual->GetNode()->Forward(); }

DrillView* BasePlayerController::DrillView() const { return playerVisual->drillView; }

HookView* BasePlayerController::HookView() const { return playerVisual->hookView; }

void BasePlayerController::StartGameLevel() {
  Reset();
  isAlive = true;
}

void BasePlayerController::FinishGameLevel() {
  if (std::exchange(hasReachedFinish, true)) return;
  levelResult->OnLevelComplete();
  engine::LogInfo("FINISHED");
}

engine::Vec3 BasePlayerController::NextLookAtPoint() {
  // Asking also prunes: entries at the front that are null, dead or not allowed to shoot leave the
  // list for good, while the one returned stays at the front.
  for (; !activeNPCs.empty(); activeNPCs.erase(activeNPCs.begin())) {
    const HostileNPC* npc = activeNPCs.front();
    if (npc && npc->IsAlive() && npc->behaviourData.isAllowedToShoot) return npc->LookAtPosition();
  }
  return Forward() * 100.0f;
}

void BasePlayerController::StandAt(engine::Vec3 point, engine::Quat rotation, engine::Vec3 lookAtPoint) {
  position = point;
  cameraController->ForceSetRotation(rotation);
  cameraController->SetLookAtPoint(lookAtPoint);
  playerVisual->SetupRotation(rotation);
  // Has to come last, because setting the rotation above still places the camera at its previous
  // position.
  PushPosition();
}

void BasePlayerController::PushPosition() {
  cameraController->SetPosition(position);
  // The camera adds the shake shift itself, so only the body needs it here.
  playerVisual->SetupPosition(position + cameraController->ShakeShift());
}

void BasePlayerController::Die() {
  isAlive = false;
  cameraController->Shake();
  levelResult->OnLevelFail();
}

void BasePlayerController::StartPull(engine::Node* bossPart) {
  reachedOvveriddenPosition = false;
  isOverridedPosition = true;
  overrideTransform = bossPart;
}

void BasePlayerController::EndPull() {
  isOverridedPosition = false;
  overrideTransform = nullptr;
}

void BasePlayerController::MoveToBoss(float speed) {
  // Where the feet stop, seen from the part that the claw holds.
  constexpr engine::Vec3 kStandOff{0, -0.5f, -2.5f};
  constexpr float kArrivalSqrDistance = 0.0001f;
  // After arrival the goal is no longer followed, even if the boss part moves, until `StartPull`
  // clears the flag.
  if (reachedOvveriddenPosition) return;
  // The offset turns with the body. With an unrotated body and the part at (0, 2, 10), the goal is
  // (0, 1.5, 7.5).
  const engine::Vec3 goal = overrideTransform->Position() + playerVisual->GetNode()->TransformDirection(kStandOff);
  position = engine::MoveTowards(position, goal, speed * engine::Time::Delta());
  reachedOvveriddenPosition = engine::LengthSquared(goal - position) <= kArrivalSqrDistance;
  if (reachedOvveriddenPosition) position = goal;
}

}  // namespace gameplay
