/*
 * Builds one looping sequence from the listed steps, each a wait followed by a local rotation.
 */
#include "gameplay/environment/camera_animation.h"

#include "engine/tween/tweens.h"

namespace gameplay {

void CameraAnimationPoints::Describe(engine::Fields& fields) {
  fields("EulerAngles", EulerAngles);
  fields("MoveDuration", MoveDuration);
  fields("StartDelay", StartDelay);
  fields("Ease", Ease);
}

void CameraAnimation::Describe(engine::Fields& fields) {
  fields("rootTransform", rootTransform);
  fields("movePoints", movePoints);
}

void CameraAnimation::Play() {
  // Kills the earlier sequence, so that a second Play does not leave two of them turning the same
  // node.
  Stop();
  idleSequance = engine::Sequence(this);
  for (const CameraAnimationPoints& step : movePoints) {
    const engine::Quat rotation = engine::Euler(step.EulerAngles);
    idleSequance.Wait(step.StartDelay)
        .Append(engine::tween::RotateLocal(this, rootTransform, rotation, step.MoveDuration).Eased(step.Ease));
  }
  // Yoyo runs every other pass backwards, so steps A, B, C are followed by C, B, A and the node
  // never jumps back to its start.
  idleSequance.Unscaled().Looped(engine::Tween::kForever, engine::Loop::Yoyo);
}

}  // namespace gameplay
