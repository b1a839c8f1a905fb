#pragma once

#include <cstdint>

#include "engine/core/time.h"

namespace engine {

/// What `Time` reads. Sums are doubles, so that a long session does not lose the frames' fractions.
struct Clocks {
  void BeginFrame(float seconds, UtcTime wallTime);
  /// Enters the next fixed step if scaled time has got that far, and otherwise leaves the last one.
  bool NextFixedStep();
  double FixedNow() const { return static_cast<double>(fixedSteps) * 0.02; }

  double now = 0;
  double unscaledNow = 0;
  float delta = 0;
  float unscaledDelta = 0;
  float scale = 1;
  std::int64_t frame = 0;
  std::int64_t fixedSteps = 0;
  bool inFixedStep = false;
  UtcTime utc;
};

/// Frame times are floats, so thirty frames of 1/30 s may fall short of a second by this much.
inline constexpr double kTimeSlack = 1e-6;

}  // namespace engine
