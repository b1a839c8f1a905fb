/*
 * Evaluates curves by repeated interpolation between control points, and inverts them by sampling.
 */
#include "art/bezier/bezier_curve.h"

namespace art {

using engine::Lerp;
using engine::Vec3;

Vec3 BezierCurve::Square(Vec3 c0, Vec3 c1, Vec3 c2, float t) { return Lerp(Lerp(c0, c1, t), Lerp(c1, c2, t), t); }

Vec3 BezierCurve::Cube(Vec3 c0, Vec3 c1, Vec3 c2, Vec3 c3, float t) {
  return Lerp(Square(c0, c1, c2, t), Square(c1, c2, c3, t), t);
}

// Takes `t` as given, without clamping; at 0 the result is 3 * (c1 - c0).
Vec3 BezierCurve::Tangent(Vec3 c0, Vec3 c1, Vec3 c2, Vec3 c3, float t) {
  const float u = 1 - t;
  return 3 * u * u * (c1 - c0) + 6 * u * t * (c2 - c1) + 3 * t * t * (c3 - c2);
}

// Overwrites `minDist` with the distance found. Of equally near samples the first wins.
float BezierCurve::CubeInverse(Vec3 c0, Vec3 c1, Vec3 c2, Vec3 c3, Vec3 p, float& minDist) {
  minDist = std::numeric_limits<float>::max();
  float nearest = 0;
  for (float t = 0; t < 1; t += 0.01f) {
    const float distance = glm::distance(Cube(c0, c1, c2, c3, t), p);
    if (distance >= minDist) continue;
    minDist = distance;
    nearest = t;
  }
  return nearest;
}

}  // namespace art
