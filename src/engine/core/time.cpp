/*
 * Advances the clocks once per frame and answers time queries from them. After `BeginFrame`,
 * `NextFixedStep` is to be called until it returns false; from a true result until the next call,
 * `Now` and `Delta` give the step's time instead of the frame's.
 */
#include "engine/core/time.h"

#include <algorithm>

#include "engine/core/global.h"
#include "engine/core/internal/clocks.h"

namespace engine {

void Clocks::BeginFrame(float seconds, UtcTime wallTime) {
  unscaledDelta = std::max(0.0f, seconds);
  // Capped before scaling: a 2 second frame at scale 0.5 adds 1/6 second here, but 2 seconds to
  // the unscaled clock.
  delta = std::min(unscaledDelta, Time::kMaxDelta) * scale;
  unscaledNow += unscaledDelta;
  now += delta;
  utc = wallTime;
  ++frame;
}

bool Clocks::NextFixedStep() {
  inFixedStep = FixedNow() + Time::kFixedDelta <= now + kTimeSlack;
  if (inFixedStep) ++fixedSteps;
  return inFixedStep;
}

float Time::Now() {
  const Clocks& clocks = Global<Clocks>();
  return static_cast<float>(clocks.inFixedStep ? clocks.FixedNow() : clocks.now);
}

float Time::Delta() { return InFixedStep() ? kFixedDelta : Global<Clocks>().delta; }
float Time::UnscaledNow() { return static_cast<float>(Global<Clocks>().unscaledNow); }
float Time::UnscaledDelta() { return Global<Clocks>().unscaledDelta; }
float Time::Scale() { return Global<Clocks>().scale; }
// In this argument order `std::max` turns NaN into 0 too.
void Time::SetScale(float scale) { Global<Clocks>().scale = std::min(std::max(0.0f, scale), 100.0f); }
std::int64_t Time::FrameCount() { return Global<Clocks>().frame; }
bool Time::InFixedStep() { return Global<Clocks>().inFixedStep; }
UtcTime Time::UtcNow() { return Global<Clocks>().utc; }

float Time::FixedStepFraction() {
  const Clocks& clocks = Global<Clocks>();
  // The slack lets a step run slightly ahead of `now`, which the lower bound absorbs.
  return std::clamp(static_cast<float>(clocks.now - clocks.FixedNow()) / kFixedDelta, 0.0f, 1.0f);
}

}  // namespace engine
