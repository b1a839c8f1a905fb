/*
 * Measures the gap to the target once on waking and applies it again every frame. Both steps read
 * poses through `PositionOf` and `RotationOf`, so `followLocal` has to keep its value after
 * waking, or an offset from one space would be used in the other.
 */
#include "gameplay/util/follow_target.h"

#include "engine/assets/fields.h"
#include "engine/scene/node.h"

namespace gameplay {

void FollowTarget::Describe(engine::Fields& fields) {
  fields("followLocal", followLocal);
  fields("targetTransform", targetTransform);
}

void FollowTarget::OnWake() {
  if (!targetTransform) return;
  offset = PositionOf(*GetNode()) - PositionOf(*targetTransform);
  // The turn is kept relative to the target. About one axis, a target at 30° and a node at 90°
  // give 60°; when the target reaches 45°, the node stands at 105°.
  rotationOffset = glm::inverse(RotationOf(*targetTransform)) * RotationOf(*GetNode());
}

void FollowTarget::OnFrame() {
  if (!targetTransform) return;
  const engine::Vec3 position = PositionOf(*targetTransform) + offset;
  const engine::Quat rotation = RotationOf(*targetTransform) * rotationOffset;
  if (followLocal) {
    GetNode()->SetLocalPose(position, rotation, GetNode()->LocalScale());
  } else {
    GetNode()->SetPose(position, rotation);
  }
}

engine::Vec3 FollowTarget::PositionOf(const engine::Node& node) const {
  return followLocal ? node.LocalPosition() : node.Position();
}

engine::Quat FollowTarget::RotationOf(const engine::Node& node) const {
  return followLocal ? node.LocalRotation() : node.Rotation();
}

}  // namespace gameplay
