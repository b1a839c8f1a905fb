#pragma once

#include <array>
#include <memory>
#include <set>
#include <span>
#include <vector>

#include "engine/render/mesh_renderer.h"

namespace art {

/// Finds a convex hull by trying every triangle. The work grows with the fourth power of the points, so it is for tools
/// and a few dozen points. Coplanar points give overlapping faces.
struct Convexer {
  using Points = std::vector<engine::Vec3>;
  using Triple = std::array<int, 3>;

  /// The flat-shaded hull, in the world, of all these meshes.
  static std::shared_ptr<engine::Mesh> Execute(std::span<engine::MeshRenderer* const> filters);
  /// Removes the duplicates from `vertices` as it goes.
  static std::shared_ptr<engine::Mesh> Execute(Points& vertices);

  static Points& MergeCloseVertices(Points& vertices);
  /// The hull's faces that start at that point and use none of the completed ones.
  static std::vector<Triple> LookForTrianglesOnShell(const Points& vertices, int a_i,
                                                     const std::set<int>& completeIndices);
  /// Whether no other point lies clearly in front of the triangle, at any size of cloud. Three points in one line
  /// always do: their face has no area.
  static bool TriangleOnShell(const Points& vertices, int a_i, int b_i, int c_i);
};

}  // namespace art
