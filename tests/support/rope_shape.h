#pragma once

#include <span>
#include <string>

#include "engine/core/math.h"

namespace testing_support {

/// How a rope lies against the straight line between its ends: a rope in one smooth sag stands off it to one side
/// only and turns one way all along; an S or a wave stands off to both sides, or turns back.
struct RopeShape {
  explicit RopeShape(std::span<const engine::Vec3> points);

  /// The straight line's length, in metres.
  float span = 0;
  /// The furthest any point stands off the line, in metres.
  float offset = 0;
  /// The furthest a point stands off to the other side of the line from that one, in metres.
  float otherSide = 0;
  /// Seen across the bow, how far the rope turns back against its bend, added up along it, in degrees.
  float turnedBack = 0;

  /// What is wrong with it for a rope of that length, in metres: empty when it lies in one bow, and no further off the
  /// line than if it were bent once in the middle. A rope shorter than its span is stretched, and lies nearly straight.
  std::string Fault(float length) const;
};

}  // namespace testing_support
