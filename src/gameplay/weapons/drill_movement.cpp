#include "gameplay/weapons/drill_movement.h"

#include "engine/assets/fields.h"
#include "engine/core/time.h"
#include "engine/scene/node.h"

namespace gameplay {

void DrillMovement::Describe(engine::Fields& fields) { fields("moveSpeed", moveSpeed); }

void DrillMovement::ToPoint(engine::Vec3 target, engine::Vec3 fromRotation, engine::Node* space, bool local) {
  targetPosition = target;
  fromRotationPosition = fromRotation;
  transformOfPoint = space;
  localMove = local;
  needEndEvent = canMove = true;
}

void DrillMovement::OnFrame() {
  constexpr float kArrivalSqrDistance = 0.1f;
  constexpr float kStopSqrDistance = 0.01f;
  if (!canMove) return;
  engine::Node& tip = *GetNode();
  const engine::Vec3 target = transformOfPoint ? transformOfPoint->TransformPoint(targetPosition) : targetPosition;
  const engine::Vec3 localTarget = !localMove && tip.Parent() ? tip.Parent()->InverseTransformPoint(target) : target;
  const float share = moveSpeed * engine::Time::Delta();
  tip.SetLocalPosition(engine::Lerp(tip.LocalPosition(), localTarget, share));
  Turn(target, share);

  // The handlers come last, since they may start the next move.
  const float sqrDistance = engine::LengthSquared(localTarget - tip.LocalPosition());
  if (sqrDistance < kStopSqrDistance) canMove = false;
  if (sqrDistance < kArrivalSqrDistance && std::exchange(needEndEvent, false)) OnEndMove.Raise();
}

void DrillMovement::Turn(engine::Vec3 target, float share) {
  engine::Node& tip = *GetNode();
  const bool aims = fromRotationPosition != engine::Vec3();
  const engine::Quat wanted = aims ? engine::LookRotation(target - fromRotationPosition) : engine::Quat();
  if (localMove) {
    tip.SetLocalRotation(engine::Lerp(tip.LocalRotation(), wanted, share));
  } else {
    tip.SetRotation(engine::Lerp(tip.Rotation(), wanted, share));
  }
}

}  // namespace gameplay
