#pragma once

#include <span>
#include <vector>

#include "engine/core/math.h"

namespace art {

/// Cuts a simple polygon, wound clockwise in the XY plane, into triangles by clipping its ears.
struct Triangulator {
  using Polygon = std::span<const engine::Vec3>;

  /// Three indices a triangle. A polygon that cannot be finished gives none, and an error line.
  static std::vector<int> Execute(Polygon vertices);

  /// 1 when the three turn clockwise, -1 when counter-clockwise, 0 when they lie on a line.
  static int Orientation(engine::Vec3 p, engine::Vec3 q, engine::Vec3 r);
  static bool ClockWise(engine::Vec3 p, engine::Vec3 q, engine::Vec3 r) { return Orientation(p, q, r) == 1; }
  /// Whether another point lies strictly inside that triangle.
  static bool ContainsVertex(Polygon vertices, int i0, int i1, int i2);
};

}  // namespace art
