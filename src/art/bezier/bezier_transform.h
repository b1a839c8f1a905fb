#pragma once

#include "art/bezier/bezier_lists.h"
#include "engine/scene/node.h"

namespace art {

/// Evaluates a path, which must outlive it. `from` is the index of a segment's first anchor, and `t` runs from 0 to 1
/// along that segment.
class BezierTransform {
 public:
  BezierTransform(engine::Node* transform, const BezierLists& path) : transform(transform), path(path) {}

  // In the path's own space.
  engine::Vec3 GetPosition(int from, float t) const;
  /// The direction of the segment where it comes nearest to `p`.
  engine::Vec3 GetTangent(int from, engine::Vec3 p) const;
  /// Looks along the path; past the last segment, along its end.
  engine::Quat GetPathRotation(int index, float t) const;

  // In the world.
  engine::Quat GetControlRotation(int from, float t) const;
  /// Looks along the path, and is then turned by the anchors' rotations.
  engine::Quat GetWorldRotation(int from, float t) const;
  engine::Vec3 GetWorldScale(int from, float t) const;

 private:
  engine::Vec3 Point(int index) const { return path.points.at(index); }
  engine::Vec3 Direction(int from, float t) const;
  engine::Quat AnchorBlend(int from, float t) const;

  engine::Ref<engine::Node> transform;
  const BezierLists& path;
};

}  // namespace art
