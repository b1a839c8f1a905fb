/*
 * Runs the moving parts of a drill skin: particle streams that change speed, and solid parts that
 * spin slowly or fast, burst off and come back. In a spinning part one flag records which spin was
 * started last, so repeated calls do not restart it. A burst hands the part to physics, and
 * reviving returns it to the pose saved at the start.
 */
#include "gameplay/weapons/drill_animation.h"

#include "engine/assets/fields.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/scene/node.h"
#include "engine/tween/tweens.h"

namespace gameplay {

void DrillAnimationEffect::Describe(engine::Fields& fields) {
  fields("targetEffect", targetEffect);
  fields("idleSpeed", idleSpeed);
  fields("drillSpeed", drillSpeed);
}

void DrillAnimationEffect::Play(float speed) {
  targetEffect->SetStartSpeed(speed);
  targetEffect->Play();
}

void DrillAnimationEffect::Stop() { targetEffect->Stop(); }

void DrillAnimationPart::Describe(engine::Fields& fields) {
  fields("idleDuration", idleDuration);
  fields("drillDuration", drillDuration);
  fields("drillRotation", drillRotation);
  fields("localRotationDirection", localRotationDirection);
  fields("targetRigidbody", targetRigidbody);
  fields("targetCollider", targetCollider);
  fields("isPhysical", isPhysical);
}

void DrillAnimationPart::OnStart() {
  if (!isPhysical) return;
  targetRigidbody->SetKinematic(true);
  restPosition = targetRigidbody->GetNode()->LocalPosition();
  restRotation = targetRigidbody->GetNode()->LocalRotation();
}

void DrillAnimationPart::OnDisable() {
  StopIdleAnimation();
  StopDrillAnimation();
}

void DrillAnimationPart::PlayIdleAnimation() {
  // The flag starts out true, so the first idle call gets through; a second in a row returns here.
  if (!std::exchange(drillAnimationEnabled, false)) return;
  StopDrillAnimation();
  idleSequance = Spin(idleDuration);
}

void DrillAnimationPart::PlayDrillAnimation() {
  if (std::exchange(drillAnimationEnabled, true)) return;
  StopIdleAnimation();
  drillSequace = Spin(drillDuration);
}

engine::Tween DrillAnimationPart::Spin(float secondsPerTurn) {
  if (!drillRotation) return {};
  // Each loop adds a turn to the last, at an even speed: with the default direction, 0.5 seconds a
  // turn gives 720 degrees a second. Slowed game time does not slow it.
  return engine::tween::Spin(this, drillRotation, localRotationDirection * 360.0f, secondsPerTurn)
      .Eased(engine::Ease::Linear)
      .Looped(engine::Tween::kForever, engine::Loop::Incremental)
      .Unscaled();
}

void DrillAnimationPart::Explode(engine::Vec3 force, engine::ForceMode mode) {
  if (!isPhysical) return;
  // A kinematic body ignores forces, so this has to come before the push.
  targetRigidbody->SetKinematic(false);
  targetCollider->SetEnabled(true);
  targetRigidbody->AddForce(force * targetRigidbody->Mass(), mode);
}

void DrillAnimationPart::Revive() {
  if (isPhysical) {
    // Physics lets go first, so that it cannot move the part while the pose is put back.
    targetRigidbody->SetKinematic(true);
    targetRigidbody->GetNode()->SetLocalPosition(restPosition);
    targetRigidbody->GetNode()->SetLocalRotation(restRotation);
  }
  // The burst stopped both spins; back in one piece, it turns slowly again, as when it was new.
  drillAnimationEnabled = true;
  // Without the flag set just before, a part that was last idling would return at once and stay
  // still.
  PlayIdleAnimation();
}

void DrillAnimationPart::DetectCollisions(bool detect) {
  if (isPhysical) targetRigidbody->SetDetectCollisions(detect);
}

void DrillAnimation::Describe(engine::Fields& fields) {
  fields("additionalParts", additionalParts);
  fields("playOnAwake", playOnAwake);
}

void DrillAnimation::OnStart() {
  if (playOnAwake) PlayIdleAnimation();
}

}  // namespace gameplay
