/*
 * Keeps three parallel lists, points, rotations and scales, in step while a path is read, edited
 * and walked. Edits check the index, change the lists, let the butificator smooth the result and
 * then notify the listeners. Init must have run before a point is added or the path is walked,
 * because both need the transform.
 */
#include "art/bezier/bezier_data.h"

#include <algorithm>

namespace art {

using engine::Vec3;

void BezierData::Describe(engine::Fields& fields) {
  fields("points", path.points);
  fields("rotations", path.rotations);
  fields("scales", path.scales);
}

void BezierData::OnContentRead() {
  if (path.points.empty()) return OnReset();
  if (path.Count() < 4 || path.Count() % 3 != 1) throw engine::ContentError("a path of k segments has 3k + 1 points");
  // Seven points make two segments and three anchors.
  const std::size_t anchors = path.Count() / 3 + 1;
  if (path.rotations.empty()) path.rotations.resize(anchors);
  if (path.scales.empty()) path.scales.resize(anchors, Vec3(1));
  if (path.rotations.size() != anchors || path.scales.size() != anchors) {
    throw engine::ContentError("every anchor needs one rotation and one scale");
  }
}

void BezierData::OnReset() {
  path.points = {{0, 0, -1}, {0, 0, 1}, {0, 0, 2}, {0, 0, 4}, {0, 0, 6}, {0, 0, 7}, {0, 0, 9}};
  path.rotations.assign(3, {});
  path.scales.assign(3, Vec3(1));
}

void BezierData::Init() { bezierTransform.emplace(GetNode(), path); }

void BezierData::RequireAnchor(int index) const {
  if (index < 0 || index >= path.Count() || index % 3 != 0) {
    throw std::out_of_range(fmt::format("Point {} of {} is no anchor", index, GetNode()->Path()));
  }
}

void BezierData::AddControlPoint(int leftIndex, Vec3 p) {
  RequireAnchor(leftIndex);
  // Also turns away the last anchor, which starts no segment.
  RequireAnchor(leftIndex + 3);
  const Vec3 anchor = GetNode()->InverseTransformPoint(p);
  const float reach = 0.25f * glm::distance(path.points[leftIndex], path.points[leftIndex + 3]);
  const Vec3 handle = BezierTransform().GetTangent(leftIndex, anchor) * reach;
  // Goes between the segment's two handles, which stay with their old anchors. Splitting at 0 puts
  // the new anchor at 3 and moves the old one from there to 6.
  path.points.insert(path.points.begin() + leftIndex + 2, {anchor - handle, anchor, anchor + handle});

  const int left = leftIndex / 3;
  path.rotations.insert(path.rotations.begin() + left + 1, engine::Quat());
  path.scales.insert(path.scales.begin() + left + 1, (path.scales[left] + path.scales[left + 1]) * 0.5f);
  // Needs all three lists already extended, and replaces the new anchor's placeholder rotation
  // with the mean of its neighbours'.
  bezierButificator.ButifyEdges(leftIndex + 3);
  PushChanges();
}

void BezierData::RemoveControlPoint(int index) {
  RequireAnchor(index);
  if (path.Count() <= 4) return;
  // An inner anchor goes with its two handles. Of 7 points, removing 0 erases 0 to 2, removing 3
  // erases 2 to 4, and removing 6 erases 4 to 6.
  const auto first = path.points.begin() + std::clamp(index - 1, 0, path.Count() - 3);
  path.points.erase(first, first + 3);
  path.rotations.erase(path.rotations.begin() + index / 3);
  path.scales.erase(path.scales.begin() + index / 3);
  // `index` now names the following anchor; if that is an end or gone, nothing is rebuilt.
  bezierButificator.RebuildControls(index);
  PushChanges();
}

void BezierData::Butify(int index) {
  RequireAnchor(index);
  bezierButificator.Butify(index);
  PushChanges();
}

void BezierData::MoveThrough(float step, const PositionHandler& onPositionHandler) const {
  // Also catches NaN and steps so small that adding them to 1 changes nothing, which would loop
  // forever.
  if (!(1 + step > 1)) return engine::LogError("{} cannot be walked in steps of {}", GetNode()->Path(), step);
  const art::BezierTransform& along = BezierTransform();
  for (int from = 0; from < path.Count() - 3; from += 3) {
    for (float t = step; t <= 1; t += step) {
      onPositionHandler(from, along.GetPosition(from, t), along.GetWorldRotation(from, t),
                        along.GetWorldScale(from, t));
    }
  }
}

}  // namespace art
