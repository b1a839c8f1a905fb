#include "art/geometry/convexer.h"

#include <algorithm>

#include "art/mesh/simple_mesh.h"

namespace art {

using engine::Vec3;

namespace {

constexpr float kTolerance = 0.001f;

Vec3 Outward(Vec3 a, Vec3 b, Vec3 c) { return glm::cross(engine::Normalized(b - a), engine::Normalized(c - a)); }

}  // namespace

std::shared_ptr<engine::Mesh> Convexer::Execute(std::span<engine::MeshRenderer* const> filters) {
  Points points;
  for (const engine::MeshRenderer* filter : filters) {
    if (!filter->SharedMesh()) continue;
    for (const Vec3& vertex : filter->SharedMesh()->vertices)
      points.push_back(filter->GetNode()->TransformPoint(vertex));
  }
  return Execute(points);
}

std::shared_ptr<engine::Mesh> Convexer::Execute(Points& vertices) {
  MergeCloseVertices(vertices);
  SimpleMesh hull;
  std::set<int> complete;
  for (int first = 0; first < std::ssize(vertices); ++first) {
    for (const auto [a, b, c] : LookForTrianglesOnShell(vertices, first, complete)) {
      complete.insert(first);
      hull.AddTris(std::array{0u, 1u, 2u});
      hull.AddVertices(std::array{vertices[a], vertices[b], vertices[c]});
      hull.AddNormals(std::vector(3, engine::Normalized(Outward(vertices[a], vertices[b], vertices[c]))));
    }
  }
  return hull.ToMesh();
}

Convexer::Points& Convexer::MergeCloseVertices(Points& vertices) {
  Points distinct;
  for (const Vec3& vertex : vertices) {
    if (std::ranges::find(distinct, vertex) == distinct.end()) distinct.push_back(vertex);
  }
  return vertices = std::move(distinct);
}

std::vector<Convexer::Triple> Convexer::LookForTrianglesOnShell(const Points& vertices, int a_i,
                                                                const std::set<int>& completeIndices) {
  std::vector<int> open;
  for (int i = 0; i < std::ssize(vertices); ++i) {
    if (i != a_i && !completeIndices.contains(i)) open.push_back(i);
  }
  std::vector<Triple> found;
  for (const int b : open) {
    for (const int c : open) {
      if (b != c && TriangleOnShell(vertices, a_i, b, c)) found.push_back({a_i, b, c});
    }
  }
  return found;
}

bool Convexer::TriangleOnShell(const Points& vertices, int a_i, int b_i, int c_i) {
  const Vec3 outward = Outward(vertices[a_i], vertices[b_i], vertices[c_i]);
  for (int i = 0; i < std::ssize(vertices); ++i) {
    if (i != b_i && i != c_i && glm::dot(outward, vertices[i] - vertices[a_i]) > kTolerance) return false;
  }
  return true;
}

}  // namespace art
