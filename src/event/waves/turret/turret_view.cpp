/*
 * Animates the turret's body. `Shot` restarts the flash and records the aim point and the time;
 * the turning is done by `Rotate`, which follows that point until the reset time is over and then
 * eases the head back to the pose it had on waking. `Floating` bobs the body independently of
 * both.
 */
#include "event/waves/turret/turret_view.h"

#include <cmath>

#include "engine/particles/particle_system.h"

namespace event {

using engine::Time;

void TurretView::Describe(engine::Fields& fields) {
  fields("bulletSpawnPoint", bulletSpawnPoint);
  fields("rotationRoot", rotationRoot);
  fields("moveRoot", moveRoot);
  fields("rotationSpeed", rotationSpeed);
  fields("resetRotationSpeed", resetRotationSpeed);
  fields("resetRotationTime", resetRotationTime);
  looks.Describe(fields);
  fields("shootEffect", shootEffect);
  fields("heightAmplitude", heightAmplitude);
  fields("frequency", frequency);
}

void TurretView::OnWake() {
  looks.Show(false);
  // Makes the wait count as over from the start: at time 0 with 3 seconds, 0 - (-3) is not below
  // 3, so the head never turns to a point that no shot has set.
  lastLookTime = -resetRotationTime;
  startRotation = rotationRoot->LocalRotation();
}

void TurretView::Shot(engine::Vec3 aimPoint) {
  pointToShoot = aimPoint;
  lastLookTime = Time::Now();
  shootEffect->Clear();
  shootEffect->Play();
}

void TurretView::Rotate() {
  engine::Node& head = *rotationRoot;
  if (Time::Now() - lastLookTime < resetRotationTime) {
    const engine::Quat aim = engine::LookRotation(pointToShoot - head.Position());
    // At a speed of 20 and a frame of 0.01 seconds the share is 0.2, so the turn slows down as it
    // nears the aim.
    head.SetRotation(engine::Lerp(head.Rotation(), aim, Time::Delta() * rotationSpeed));
  } else {
    head.SetLocalRotation(engine::Lerp(head.LocalRotation(), startRotation, Time::Delta() * resetRotationSpeed));
  }
}

void TurretView::Floating() {
  // While time stands still every frame would add the same step, and the turret would drift away.
  if (Time::Delta() == 0) return;
  const float fixedTime = Time::Now() - Time::FixedStepFraction() * Time::kFixedDelta;
  const float step = std::sin(fixedTime * engine::kPi * frequency) * heightAmplitude;
  // The sine is a step added to the position, not the position itself.
  moveRoot->SetLocalPosition(moveRoot->LocalPosition() + engine::kUp * step);
}

}  // namespace event
