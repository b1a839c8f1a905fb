#pragma once

#include "engine/assets/asset.h"
#include "engine/core/curve.h"
#include "engine/core/math.h"

namespace gameplay {

/// Tuning of the player's movement and of the camera, in metres, seconds and degrees.
class PlayerSettings final : public engine::Config {
 public:
  void Describe(engine::Fields& fields) override;

  /// The times of the jump curve's first and last key; 0 without keys.
  float MinJumpSpeedAnimationCurve() const;
  float MaxJumpSpeedAnimationCurve() const;

  float defaultMoveToBossSpeed = 2.5f;
  float eventMoveToBossSpeed = 3.75f;
  float eventMoveOutBossSpeed = 3.75f;

  float cameraShakePower = 0.04f;
  float cameraShakeDuration = 1;
  /// The strength of a shake over its time, both from 0 to 1.
  engine::Curve cameraShakePattern;
  float cameraFieldOfView = 105;
  /// From the player's feet to the eye.
  engine::Vec3 cameraOffset{0, 1.6f, 0};
  float cameraRotationSpeed = 90;
  float killCamFollowTimeSeconds = 1.5f;
  float kilCamMaxDistance = 5;

  // Routes are ridden at one constant speed, so these drive nothing.
  float defaultMovementSpeed = 2.5f;
  float defaultJumpSpeed = 5;
  engine::Curve jumpSpeedAnimationCurve;
  float movementSmoothTime = 0.025f;
  float minStartSpeed = 3.5f;
  float npcHitReactionDelay = 0.5f;
};

}  // namespace gameplay
