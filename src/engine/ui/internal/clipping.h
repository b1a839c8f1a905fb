#pragma once

#include <array>
#include <span>

#include "engine/ui/ui_mesh.h"

namespace engine::internal {

/// The side of a line that `normal` points to.
struct HalfPlane {
  /// To the right of the way from `from` to `to`.
  static HalfPlane RightOf(Vec2 from, Vec2 to) { return {from, Vec2(to.y - from.y, from.x - to.x)}; }

  HalfPlane Opposite() const { return {point, -normal}; }
  /// Negative outside; not to scale.
  float Depth(Vec2 position) const { return glm::dot(position - point, normal); }

  Vec2 point;
  Vec2 normal;
};

/// Twice the area of a triangle: positive if it winds clockwise.
inline float Winding(Vec2 a, Vec2 b, Vec2 c) { return HalfPlane::RightOf(a, b).Depth(c); }

/// The sides of a convex shape, whichever way round it is given.
template <std::size_t N>
std::array<HalfPlane, N> SidesOf(const std::array<Vec2, N>& corners) {
  const bool clockwise = Winding(corners[0], corners[1], corners[2]) > 0;
  std::array<HalfPlane, N> sides;
  for (std::size_t i = 0; i < N; ++i) {
    const HalfPlane side = HalfPlane::RightOf(corners[i], corners[(i + 1) % N]);
    sides[i] = clockwise ? side : side.Opposite();
  }
  return sides;
}

/// Adds to `out` those parts of `mesh` that lie inside all the sides.
void Clip(const UiMesh& mesh, std::span<const HalfPlane> sides, UiMesh& out);

}  // namespace engine::internal
