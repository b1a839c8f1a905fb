#pragma once

#include <vector>

#include "engine/core/math.h"

namespace art {

/// What a path of k segments consists of.
struct BezierLists {
  int Count() const { return static_cast<int>(points.size()); }

  /// 3k + 1, in the path's own space: anchor, handle, handle, anchor, handle, handle, anchor...
  std::vector<engine::Vec3> points;
  /// One of each for every anchor.
  std::vector<engine::Quat> rotations;
  std::vector<engine::Vec3> scales;
};

}  // namespace art
