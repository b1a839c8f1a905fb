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

void DrillMovement::Leash(engine::Node* anchor, engine::Node* held, float reach) {
  leashAnchor = anchor;
  leashHeld = held;
  leashReach = reach;
}

engine::Vec3 DrillMovement::WithinReach(engine::Vec3 target) const {
  if (!leashAnchor || !leashHeld) return target;
  const engine::Vec3 held = leashHeld->Position() - GetNode()->Position();
  const engine::Vec3 anchor = leashAnchor->Position();
  return anchor + engine::ClampLength(target + held - anchor, leashReach) - held;
}

void DrillMovement::OnFrame() {
  constexpr float kArrivalSqrDistance = 0.1f;
  constexpr float kStopSqrDistance = 0.01f;
  if (!canMove) return;
  engine::Node& tip = *GetNode();
  const engine::Vec3 wanted = transformOfPoint ? transformOfPoint->TransformPoint(targetPosition) : targetPosition;
  const engine::Vec3 target = localMove ? wanted : WithinReach(wanted);
  const auto toLocal = [&](engine::Vec3 point) {
    return !localMove && tip.Parent() ? tip.Parent()->InverseTransformPoint(point) : point;
  };
  const engine::Vec3 localTarget = toLocal(target);
  const float share = moveSpeed * engine::Time::Delta();
  tip.SetLocalPosition(engine::Lerp(tip.LocalPosition(), localTarget, share));
  Turn(target, share);
  // The turn has swung what the leash holds a little; the tip takes up what that put beyond it.
  if (leashAnchor && leashHeld) {
    const engine::Vec3 way = leashHeld->Position() - leashAnchor->Position();
    if (const float beyond = glm::length(way) - leashReach; beyond > 0) {
      tip.SetPosition(tip.Position() - engine::Normalized(way) * beyond);
    }
  }

  // Arrival is judged at the target itself: a tip held back on the leash waits there, short of what flew beyond its
  // reach, and follows it until it comes back. The handlers come last, since they may start the next move.
  const float sqrDistance = engine::LengthSquared(toLocal(wanted) - tip.LocalPosition());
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
