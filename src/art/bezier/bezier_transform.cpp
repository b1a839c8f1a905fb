/*
 * Turns a segment index and a `t` into positions, directions, rotations and scales, reading the
 * shared lists afresh on each call, so edits show at once. Indices are checked by the lists' own
 * bounds.
 */
#include "art/bezier/bezier_transform.h"

#include <algorithm>

#include "art/bezier/bezier_curve.h"

namespace art {

using engine::Quat;
using engine::Vec3;

Vec3 BezierTransform::GetPosition(int from, float t) const {
  return BezierCurve::Cube(Point(from), Point(from + 1), Point(from + 2), Point(from + 3), t);
}

Vec3 BezierTransform::Direction(int from, float t) const {
  return engine::Normalized(BezierCurve::Tangent(Point(from), Point(from + 1), Point(from + 2), Point(from + 3), t));
}

Vec3 BezierTransform::GetTangent(int from, Vec3 p) const {
  float distance = 0;
  return Direction(
      from, BezierCurve::CubeInverse(Point(from), Point(from + 1), Point(from + 2), Point(from + 3), p, distance));
}

Quat BezierTransform::GetPathRotation(int index, float t) const {
  // The first anchor of the last segment: 3 for 7 points, so index 6 looks along the end of
  // segment 3.
  const int last = path.Count() - 4;
  return engine::LookRotation(index > last ? Direction(last, 1) : Direction(index, t));
}

Quat BezierTransform::AnchorBlend(int from, float t) const {
  const std::size_t anchor = from / 3;
  // At the last anchor both sides are the same rotation, so there is no blend.
  return engine::Lerp(path.rotations.at(anchor), path.rotations.at(std::min(anchor + 1, path.rotations.size() - 1)), t);
}

Quat BezierTransform::GetControlRotation(int from, float t) const {
  return transform->Rotation() * AnchorBlend(from, t);
}

Quat BezierTransform::GetWorldRotation(int from, float t) const {
  // Read from the right: the anchors' turn applies within the frame that looks along the path.
  return transform->Rotation() * GetPathRotation(from, t) * AnchorBlend(from, t);
}

Vec3 BezierTransform::GetWorldScale(int from, float t) const {
  // `from` must start a segment; at the last anchor the second lookup throws.
  const Vec3 local = engine::Lerp(path.scales.at(from / 3), path.scales.at(from / 3 + 1), t);
  return engine::TransformVector(transform->LocalToWorld(), local);
}

}  // namespace art
