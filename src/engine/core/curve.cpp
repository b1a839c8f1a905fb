/*
 * Builds curves and evaluates them as cubic pieces between neighbouring keys.
 */
#include "engine/core/curve.h"

#include <algorithm>

namespace engine {

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
  // Would otherwise divide by zero.
  if (startTime == endTime) return Constant(startValue);
  const float slope = (endValue - startValue) / (endTime - startTime);
  return {{{startTime, startValue, 0, slope}, {endTime, endValue, slope, 0}}};
}

Curve Curve::EaseInOut(float startTime, float startValue, float endTime, float endValue) {
  // Slopes left at 0 make it level at both ends.
  return {{{startTime, startValue}, {endTime, endValue}}};
}

float Curve::Evaluate(float time) const {
  if (keys.empty()) return 0;
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (next == keys.begin()) return keys.front().value;
  if (next == keys.end()) return keys.back().value;

  const Key& last = next[-1];
  const float span = next->time - last.time;
  const float t = (time - last.time) / span;
  const float u = 1 - t;
  const float blend = t * t * (3 - 2 * t);
  // From 0 to 1 over 2 seconds with slopes of 0.5, at time 0.5: t is 0.25, the blend gives 0.15625
  // and the slopes add 0.09375, which makes 0.25, on the straight line.
  return last.value + (next->value - last.value) * blend + span * t * u * (last.outSlope * u - next->inSlope * t);
}

}  // namespace engine
