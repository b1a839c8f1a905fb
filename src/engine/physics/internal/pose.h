#pragma once

#include <LinearMath/btTransform.h>

#include "engine/scene/node.h"

// Bullet's mathematics has no handedness of its own, so our coordinates go in and come out unchanged.
namespace engine::internal {

/// A position and a rotation.
struct Pose {
  static Pose Of(const Node& node) { return {node.Position(), node.Rotation()}; }

  Pose operator*(const Pose& local) const { return {position + rotation * local.position, rotation * local.rotation}; }
  Pose Inverse() const { return {glm::conjugate(rotation) * -position, glm::conjugate(rotation)}; }

  /// Equal but for the rounding that a trip through a node's hierarchy brings.
  bool IsNear(const Pose& other) const {
    const Quat turn = glm::conjugate(rotation) * other.rotation;
    return LengthSquared(position - other.position) < 1e-7f && LengthSquared({turn.x, turn.y, turn.z}) < 1e-7f;
  }

  Vec3 position;
  Quat rotation;
};

inline btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }
inline Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }

inline btTransform ToBullet(const Pose& pose) {
  const Quat& q = pose.rotation;
  return btTransform(btQuaternion(q.x, q.y, q.z, q.w), ToBullet(pose.position));
}

inline Pose FromBullet(const btTransform& transform) {
  const btQuaternion q = transform.getRotation();
  return {FromBullet(transform.getOrigin()), glm::normalize(Quat(q.w(), q.x(), q.y(), q.z()))};
}

}  // namespace engine::internal
