#pragma once

#include <algorithm>
#include <cmath>

#include "engine/core/math.h"

namespace art {

/// Spreads points evenly over a sphere, along a spiral from its +Z pole to the other.
struct EvenSphereDistribution {
  /// The centre when there are fewer than two points.
  static engine::Vec3 Calculate(int count, int index, float radius) {
    constexpr float kTurnsPerPoint = 0.618003f;
    if (count < 2) return {};
    const auto position = static_cast<float>(index);
    const float polar = std::acos(std::clamp(1 - 2 * position / static_cast<float>(count - 1), -1.0f, 1.0f));
    const float around = position * 2 * engine::kPi * kTurnsPerPoint;
    return engine::Vec3(std::cos(around) * std::sin(polar), std::sin(around) * std::sin(polar), std::cos(polar)) *
           radius;
  }
};

}  // namespace art
