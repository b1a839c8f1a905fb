#pragma once

#include "engine/core/math.h"

namespace framework::MathExtension {

/// `t` is clamped to 0..1.
constexpr double Lerp(double a, double b, float t) { return a + (b - a) * engine::Clamp01(t); }

}  // namespace framework::MathExtension
