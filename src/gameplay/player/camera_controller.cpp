/*
 * Places and turns the camera rig from a pushed position, a smoothed rotation and a shake shift,
 * which `Place` combines into one pose. Each frame `OnFrame` turns towards the kill-cam target
 * while that lasts, otherwise towards the look-at point, and places the rig again. The shake runs
 * beside this as a routine that only writes `shakeShift`; the next `Place` makes it visible. The
 * settings have to be injected before anything places the rig.
 */
#include "gameplay/player/camera_controller.h"

#include "engine/assets/fields.h"
#include "engine/core/time.h"
#include "engine/inject/container.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "gameplay/player/player_settings.h"
#include "gameplay/util/utils.h"

namespace gameplay {

void CameraController::Describe(engine::Fields& fields) {
  fields("vignetteParticleSystem", vignetteParticleSystem);
  fields("lightRoot", lightRoot);
  fields("killCamRayCastMaxTime", killCamRayCastMaxTime);
}

void CameraController::Inject(engine::Container& container) {
  playerSettings = container.Resolve<PlayerSettings>();
  Camera().fieldOfView = playerSettings->cameraFieldOfView;
}

void CameraController::OnWake() {
  nonCharacterLayerMask = ~engine::LayerMask::Of({"Character"});
  npcLayerMask = engine::LayerMask::Of({"NPC"});
}

// Looked up among the children on first use and then kept, so `Inject` can set the field of view
// without relying on `OnWake` having run.
engine::Camera& CameraController::Camera() const {
  if (!camera) camera = GetNode()->GetInChildren<engine::Camera>();
  return *camera;
}

engine::Vec3 CameraController::Forward() const { return Camera().GetNode()->Forward(); }

engine::Vec3 CameraController::Up() const { return Camera().GetNode()->Up(); }

bool CameraController::InsideCameraView(engine::Vec3 position) const {
  const engine::Vec3 point = Camera().WorldToViewportPoint(position);
  return point.x > 0.3f && point.x < 0.7f && point.y > 0.1f && point.y < 0.9f && point.z > 0;
}

void CameraController::SetPosition(engine::Vec3 position) {
  cameraPosition = position;
  Place();
}

void CameraController::ForceSetRotation(engine::Quat newRotation) {
  rotation = newRotation;
  Place();
}

void CameraController::Place() {
  // Offset and shake are added unrotated, so turning the camera does not swing the eye around the
  // player.
  GetNode()->SetPose(cameraPosition + shakeShift + playerSettings->cameraOffset, rotation);
}

void CameraController::SetLookAtTransform(engine::Node* target) {
  trLookAtOverriden = target;
  lookAtOverrideTimeLeft = playerSettings->killCamFollowTimeSeconds;
}

// With neither a kill-cam target in force nor a look-at point, the rotation stays as it is.
void CameraController::OnFrame() {
  if (lookAtOverrideTimeLeft > 0 && CheckKillCamObjectVisible()) {
    lookAtOverrideTimeLeft -= engine::Time::UnscaledDelta();
    LookAtPoint(trLookAtOverriden->Position());
  } else if (lookAtPoint) {
    // Clearing all three makes the end of a kill cam final: a target that comes back into view is
    // not picked up again, and the next one starts with a fresh hidden time.
    killCamRayCastTimer = lookAtOverrideTimeLeft = 0;
    trLookAtOverriden = nullptr;
    LookAtPoint(*lookAtPoint);
  }
  // Needed even when nobody pushes a position, since rotation and shake change by themselves.
  Place();
}

void CameraController::LookAtPoint(engine::Vec3 point) {
  constexpr float kSmoothTime = 0.2f;
  const engine::Quat target = engine::LookRotation(engine::Normalized(point - GetNode()->Position()));
  rotation = QuaternionExtensions::SmoothDamp(rotation, target, cameraVelocity, kSmoothTime,
                                              playerSettings->cameraRotationSpeed, engine::Time::UnscaledDelta());
}

bool CameraController::CheckKillCamObjectVisible() {
  if (!trLookAtOverriden) return false;
  // Characters are left out of the test so that they cannot block the view. A line that meets
  // nothing counts as hidden, just like one that meets a wall first.
  const auto hit =
      engine::Physics::Linecast(GetNode()->Position(), trLookAtOverriden->Position(), nonCharacterLayerMask);
  const bool meetsEnemy = hit && npcLayerMask.Contains(hit->collider->GetNode()->Layer());
  // Hidden time has to be continuous, as one frame with an enemy in line resets it. It runs on
  // scaled time, so at half speed a limit of 0.5 lasts one real second.
  killCamRayCastTimer = meetsEnemy ? 0 : killCamRayCastTimer + engine::Time::Delta();
  return killCamRayCastTimer < killCamRayCastMaxTime;
}

void CameraController::Shake() { Shake(playerSettings->cameraShakeDuration, playerSettings->cameraShakePower, false); }

void CameraController::ShakeWithVignette() {
  Shake(playerSettings->cameraShakeDuration, playerSettings->cameraShakePower, true);
}

void CameraController::Shake(float duration, float maxShiftDistance, bool withVignette) {
  Start(ShakeRoutine(duration, maxShiftDistance, withVignette));
}

engine::Task CameraController::ShakeRoutine(float duration, float maxShiftDistance, bool withVignette) {
  const float start = engine::Time::UnscaledNow();
  if (withVignette) ActiveVignette(true);
  // A duration of zero skips the loop, and with it the division by `duration`. Real time keeps the
  // shake at its full pace during slow motion.
  for (float elapsed = 0; elapsed < duration; elapsed = engine::Time::UnscaledNow() - start) {
    // The pattern is read over 0 to 1. At 0.1 s of 0.4 s it is read at 0.25; a value of 0.5 there
    // with a maximum of 0.2 limits each axis to 0.1 either way.
    const float reach = playerSettings->cameraShakePattern.Evaluate(elapsed / duration) * maxShiftDistance;
    shakeShift = {engine::Random().Range(-1.0f, 1.0f) * reach, engine::Random().Range(-1.0f, 1.0f) * reach, 0};
    co_await engine::NextFrame();
  }
  if (withVignette) ActiveVignette(false);
}

void CameraController::ActiveVignette(bool active) {
  // Without the state check, a repeated call would play an effect that is already playing.
  if (!vignetteParticleSystem || vignetteParticleSystem->IsPlaying() == active) return;
  active ? vignetteParticleSystem->Play() : vignetteParticleSystem->Stop();
}

void CameraController::SetLightActive(bool active) { lightRoot->SetActive(active); }

}  // namespace gameplay
