#pragma once

#include <array>

#include "engine/core/math.h"

namespace engine {

/// The volume that a view-projection matrix maps onto the screen.
class Frustum {
 public:
  explicit Frustum(const Mat4& viewProjection);

  /// Errs towards true: a box just outside an edge of the volume may pass.
  bool Intersects(const Bounds& box) const;
  /// Like `Intersects`, but also turns away a box that has all of the volume beyond one of its own sides, as a box
  /// beside a corner of a narrow volume may. It still errs towards true, less often.
  bool Overlaps(const Bounds& box) const;

 private:
  /// Normals point inwards.
  std::array<Vec4, 6> planes;
  std::array<Vec3, 8> corners;
};

}  // namespace engine
