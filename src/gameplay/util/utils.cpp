/*
 * Evaluates Bezier curves from a shared table of binomial coefficients, lists the fields of a
 * range, and damps rotations one Euler angle at a time. The curve code picks its table row by
 * degree, so the table's height limits the number of control points.
 */
#include "gameplay/util/utils.h"

#include "engine/assets/fields.h"
#include "engine/core/global.h"

namespace gameplay {

namespace {

struct PascalTriangle {
  static constexpr int kRows = 12;

  PascalTriangle() {
    for (int n = 0; n < kRows; ++n) {
      // The ends of a row stay 1 and each inner entry adds two neighbours of the row before, so
      // row 4 is 1 4 6 4 1.
      std::vector<int> row(n + 1, 1);
      for (int k = 1; k < n; ++k) row[k] = binomicalCoefficients.back()[k - 1] + binomicalCoefficients.back()[k];
      binomicalCoefficients.push_back(std::move(row));
    }
  }

  std::vector<std::vector<int>> binomicalCoefficients;
};

}  // namespace

const std::vector<std::vector<int>>& Utils::InitBezier() {
  return engine::Global<PascalTriangle>().binomicalCoefficients;
}

engine::Vec3 Utils::GetBezierPositionForTime(float time, std::span<const engine::Vec3> controlPoints) {
  const float t = std::min(time, 1.0f);
  const int degree = static_cast<int>(controlPoints.size()) - 1;
  // No points give degree -1 and 13 points give 12; `at` throws for both.
  const std::vector<int>& coefficients = InitBezier().at(degree);
  engine::Vec3 point;
  for (int i = 0; i <= degree; ++i) {
    // With three points at time 0.5 the weights are 0.25, 0.5 and 0.25.
    point += controlPoints[i] * static_cast<float>(coefficients[i] * std::pow(1 - t, degree - i) * std::pow(t, i));
  }
  return point;
}

void Range::Describe(engine::Fields& fields) {
  fields("from", from);
  fields("to", to);
}

engine::Quat QuaternionExtensions::SmoothDamp(engine::Quat current, engine::Quat target, engine::Vec3& velocity,
                                              float smoothTime, float maxSpeed, float seconds) {
  engine::Vec3 angles = engine::EulerAngles(current);
  const engine::Vec3 goal = engine::EulerAngles(target);
  for (int axis = 0; axis < 3; ++axis) {
    angles[axis] = engine::SmoothDampAngle(angles[axis], goal[axis], velocity[axis], smoothTime, maxSpeed, seconds);
  }
  return engine::Euler(angles);
}

}  // namespace gameplay
