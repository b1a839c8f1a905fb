#pragma once

#include <algorithm>
#include <span>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/core/random.h"

namespace engine {
class Fields;
}

namespace gameplay {

namespace Utils {

/// Maps `value` from the old range onto the new one and keeps it inside. An old range of no width gives `newMin`.
inline float Map(float value, float oldMin, float oldMax, float newMin, float newMax) {
  return engine::Lerp(newMin, newMax, engine::InverseLerp(oldMin, oldMax, value));
}

/// -1 if it is not there.
template <class List, class T>
int IndexOf(const List& list, const T& item) {
  const auto found = std::find(std::begin(list), std::end(list), item);
  return found == std::end(list) ? -1 : static_cast<int>(found - std::begin(list));
}

/// Throws for an empty list.
template <class T>
const T& RandomItem(const std::vector<T>& list) {
  return list.at(engine::Random().Range(0, static_cast<int>(list.size())));
}

/// Rows 0 to 11 of Pascal's triangle, filled on first use.
const std::vector<std::vector<int>>& InitBezier();
/// The point of a Bezier curve of 1 to 12 control points; times beyond 1 count as 1.
engine::Vec3 GetBezierPositionForTime(float time, std::span<const engine::Vec3> controlPoints);

}  // namespace Utils

/// A span of numbers that includes both its ends.
struct Range {
  void Describe(engine::Fields& fields);
  bool InRange(float value) const { return from <= value && value <= to; }

  float from = 0;
  float to = 0;
};

namespace QuaternionExtensions {

/// Smooths each Euler angle by itself, the short way round. The caller keeps `velocity` between calls.
engine::Quat SmoothDamp(engine::Quat current, engine::Quat target, engine::Vec3& velocity, float smoothTime,
                        float maxSpeed, float seconds);

}  // namespace QuaternionExtensions

namespace ColorExtensions {

constexpr engine::Color SetAlpha(engine::Color color, float a) { return color.WithAlpha(a); }

}  // namespace ColorExtensions
}  // namespace gameplay
