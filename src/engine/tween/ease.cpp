#include "engine/tween/ease.h"

#include <array>
#include <cmath>

#include "engine/core/math.h"

namespace engine {
namespace {

// Each family is given by its "in" form; the other two are that one mirrored.
using Family = float (*)(float);

float Sine(float t) { return 1 - std::cos(t * kPi / 2); }
float Quad(float t) { return t * t; }
float Cubic(float t) { return t * t * t; }
float Circ(float t) { return 1 - std::sqrt(1 - t * t); }

float Back(float t) {
  constexpr float kPull = 1.70158f;  // Overshoots by a tenth.
  return t * t * ((kPull + 1) * t - kPull);
}

float Elastic(float t) {
  constexpr float kPeriod = 0.3f;
  return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / kPeriod);
}

/// Parabolic hops, each twice as long as the one before; the last one stops at its top.
float Bounce(float t) {
  const float x = (1 - t) * 2.75f;
  const auto hop = [x](float middle, float halfWidth) { return Quad(halfWidth) - Quad(x - middle); };
  if (x < 1) return hop(0, 1);
  if (x < 2) return hop(1.5f, 0.5f);
  return x < 2.5f ? hop(2.25f, 0.25f) : hop(2.625f, 0.125f);
}

/// In the order of `Ease`, where each has its in, out and in-out forms in a row.
constexpr std::array<Family, 7> kFamilies = {Sine, Quad, Cubic, Circ, Back, Elastic, Bounce};
constexpr int kForms = 3;
static_assert(static_cast<int>(Ease::InSine) + kFamilies.size() * kForms == static_cast<int>(Ease::Step));

}  // namespace

float Evaluate(Ease ease, float t) {
  if (t <= 0 || t >= 1 || ease == Ease::Linear) return Clamp01(t);
  if (ease < Ease::Linear || ease >= Ease::Step) return 0;

  const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
  const Family in = kFamilies[index / kForms];
  if (index % kForms == 0) return in(t);
  if (index % kForms == 1) return 1 - in(1 - t);
  return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

}  // namespace engine
