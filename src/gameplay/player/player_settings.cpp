/*
 * Lists the tuning values as named fields and reads the time range of the jump curve from its
 * keys.
 */
#include "gameplay/player/player_settings.h"

#include "engine/assets/fields.h"

namespace gameplay {

void PlayerSettings::Describe(engine::Fields& fields) {
  fields("defaultMovementSpeed", defaultMovementSpeed);
  fields("defaultMoveToBossSpeed", defaultMoveToBossSpeed);
  fields("defaultJumpSpeed", defaultJumpSpeed);
  fields("jumpSpeedAnimationCurve", jumpSpeedAnimationCurve);
  fields("movementSmoothTime", movementSmoothTime);
  fields("minStartSpeed", minStartSpeed);
  fields("npcHitReactionDelay", npcHitReactionDelay);
  fields("eventMoveToBossSpeed", eventMoveToBossSpeed);
  fields("eventMoveOutBossSpeed", eventMoveOutBossSpeed);
  fields("cameraShakePower", cameraShakePower);
  fields("cameraShakeDuration", cameraShakeDuration);
  fields("cameraShakePattern", cameraShakePattern);
  fields("cameraFieldOfView", cameraFieldOfView);
  fields("cameraOffset", cameraOffset);
  fields("cameraRotationSpeed", cameraRotationSpeed);
  fields("killCamFollowTimeSeconds", killCamFollowTimeSeconds);
  fields("kilCamMaxDistance", kilCamMaxDistance);
}

float PlayerSettings::MinJumpSpeedAnimationCurve() const {
  // Takes the first key in the list, not the smallest time, so the keys must be in order of time.
  // Keys at 0.2, 0.5 and 0.9 give 0.2 here and 0.9 as the maximum.
  return jumpSpeedAnimationCurve.keys.empty() ? 0 : jumpSpeedAnimationCurve.keys.front().time;
}

float PlayerSettings::MaxJumpSpeedAnimationCurve() const {
  // The check for emptiness comes first because an empty list has no last key to read. A single
  // key gives the same time for both ends.
  return jumpSpeedAnimationCurve.keys.empty() ? 0 : jumpSpeedAnimationCurve.keys.back().time;
}

}  // namespace gameplay
