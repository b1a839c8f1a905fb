#pragma once

#include <vector>

namespace engine {

/// A value over time, as cubic pieces between keys; it holds its first and last value outside them.
/// In content: one number, or a list of [time, value] (straight lines) and [time, value, inSlope, outSlope].
struct Curve {
  struct Key {
    float time = 0;
    float value = 0;
    float inSlope = 0;
    float outSlope = 0;
  };

  static Curve Constant(float value) { return {{{0, value}}}; }
  static Curve Linear(float startTime, float startValue, float endTime, float endValue);
  static Curve EaseInOut(float startTime, float startValue, float endTime, float endValue);

  /// 0 for a curve without keys.
  float Evaluate(float time) const;

  std::vector<Key> keys;  ///< In order of time.
};

}  // namespace engine
