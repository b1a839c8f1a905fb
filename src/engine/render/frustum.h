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

 private:
  /// Normals point inwards.
  std::array<Vec4, 6> planes;
};

}  // namespace engine
