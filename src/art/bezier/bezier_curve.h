#pragma once

#include "engine/core/math.h"

namespace art {

/// The mathematics of one curve, by its control points.
struct BezierCurve {
  using Vec3 = engine::Vec3;

  /// Both clamp `t`.
  static Vec3 Square(Vec3 c0, Vec3 c1, Vec3 c2, float t);
  static Vec3 Cube(Vec3 c0, Vec3 c1, Vec3 c2, Vec3 c3, float t);
  /// The derivative, not normalised.
  static Vec3 Tangent(Vec3 c0, Vec3 c1, Vec3 c2, Vec3 c3, float t);
  /// The `t` at which the curve comes nearest to `p`, to a hundredth.
  static float CubeInverse(Vec3 c0, Vec3 c1, Vec3 c2, Vec3 c3, Vec3 p, float& minDist);
};

}  // namespace art
