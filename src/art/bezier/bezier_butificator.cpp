/*
 * Recomputes the handles around an anchor in place, on lists that belong to the caller. Inner
 * anchors are laid out from their neighbours, while the ends go through the nearest inner anchor.
 * Whatever moves the outer handles also evens out the anchor's rotation and scale.
 */
#include "art/bezier/bezier_butificator.h"

namespace art {

using engine::Vec3;

void BezierButificator::Butify(int index) {
  if (index == 0) return RebuildControls(3);
  // With 7 points the last anchor is 6 and its neighbour 3. A path of one segment has no inner
  // anchor, so nothing changes.
  if (index == path.Count() - 1) return RebuildControls(path.Count() - 4);
  ButifySegments(index);
}

Vec3 BezierButificator::Projected(int other, int anchor, int handle) const {
  const std::vector<Vec3>& points = path.points;
  const Vec3 line = engine::Normalized(points[handle] - points[anchor]);
  return points[anchor] + line * (glm::dot(points[other] - points[anchor], line) * 0.5f);
}

void BezierButificator::RebuildControls(int middle) {
  if (!HasNeighbours(middle)) return;
  // Both inner handles are worked out before ButifyEdges moves the outer ones they depend on, and
  // stored after it has read the old inner ones.
  const Vec3 before = Projected(middle - 2, middle, middle - 1);
  const Vec3 after = Projected(middle + 2, middle, middle + 1);
  ButifyEdges(middle);
  path.points[middle - 1] = before;
  path.points[middle + 1] = after;
}

void BezierButificator::ButifyEdges(int middle) {
  if (!HasNeighbours(middle)) return;
  path.points[middle - 2] = Projected(middle - 1, middle - 3, middle - 2);
  path.points[middle + 2] = Projected(middle + 1, middle + 3, middle + 2);
  ButifyRotationAndScale(middle / 3);
}

void BezierButificator::ButifySegments(int middle) {
  if (!HasNeighbours(middle)) return;
  std::vector<Vec3>& points = path.points;
  const Vec3 a = points[middle - 3];
  const Vec3 m = points[middle];
  const Vec3 b = points[middle + 3];
  // Half of m's offset from the midpoint of a and b. For a (0,0), m (2,2), b (4,0) it is (0,1),
  // and the inner handles become (1,2) and (3,2).
  const Vec3 bulge = ((m - a) + (m - b)) * 0.25f;
  points[middle - 2] = a + bulge;
  points[middle - 1] = m + (a - b) * 0.25f;
  points[middle + 1] = m + (b - a) * 0.25f;
  points[middle + 2] = b + bulge;
  // The first and last anchors of the path have no handle on their far side to line up with.
  if (middle - 4 >= 0) MirrorTangent(middle - 2, -1);
  if (middle + 4 < path.Count()) MirrorTangent(middle + 2, 1);
  ButifyRotationAndScale(middle / 3);
}

void BezierButificator::ButifyRotationAndScale(int controlIndex) {
  const int k = controlIndex;
  path.rotations.at(k) = engine::Lerp(path.rotations.at(k - 1), path.rotations.at(k + 1), 0.5f);
  path.scales.at(k) = (path.scales.at(k - 1) + path.scales.at(k + 1)) * 0.5f;
}

void BezierButificator::MirrorTangent(int index, int direction) {
  const Vec3 anchor = path.points.at(index + direction);
  const Vec3 opposite = path.points.at(index + 2 * direction);
  Vec3& handle = path.points.at(index);
  handle = anchor + engine::Normalized(anchor - opposite) * glm::distance(handle, anchor);
}

}  // namespace art
