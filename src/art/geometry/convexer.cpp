#include "art/geometry/convexer.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "art/mesh/simple_mesh.h"

namespace art {

using engine::Vec3;

namespace {

/// A point lies clearly in front of a face when it is further from the face's plane than this share of the cloud's
/// size, so that the corners of a flat side still lie on one plane once they have been turned and moved.
constexpr double kShareOfSize = 1e-5;
/// Storing a point as floats moves each coordinate by up to half a unit in its last place, and so takes the corners of
/// a flat side off their plane by a few such units of the largest coordinate. This allows for them in a cloud that lies
/// far from the origin for its size.
constexpr double kRoundingShare = 4.0 * std::numeric_limits<float>::epsilon();

/// The face's normal, as long as twice its area. In double, where differences of floats of like size are exact, so that
/// a thin face has a true direction and only points exactly in one line give none.
glm::dvec3 AreaNormal(Vec3 a, Vec3 b, Vec3 c) {
  return glm::cross(glm::dvec3(b) - glm::dvec3(a), glm::dvec3(c) - glm::dvec3(a));
}

Vec3 Outward(Vec3 a, Vec3 b, Vec3 c) {
  const glm::dvec3 normal = AreaNormal(a, b, c);
  return normal == glm::dvec3() ? Vec3() : Vec3(glm::normalize(normal));
}

/// In the cloud's own units.
double ToleranceFor(const Convexer::Points& vertices) {
  if (vertices.empty()) return 0;
  glm::dvec3 low = vertices.front(), high = low;
  for (const Vec3& vertex : vertices) {
    low = glm::min(low, glm::dvec3(vertex));
    high = glm::max(high, glm::dvec3(vertex));
  }
  const glm::dvec3 size = high - low, reach = glm::max(glm::abs(low), glm::abs(high));
  return kShareOfSize * std::max({size.x, size.y, size.z}) + kRoundingShare * std::max({reach.x, reach.y, reach.z});
}

bool OnShell(const Convexer::Points& vertices, int a_i, int b_i, int c_i, double tolerance) {
  const glm::dvec3 normal = AreaNormal(vertices[a_i], vertices[b_i], vertices[c_i]);
  // Points in one line make a face of no area, which has no front.
  if (normal == glm::dvec3()) return true;
  const double limit = tolerance * glm::length(normal);
  for (int i = 0; i < std::ssize(vertices); ++i) {
    if (i != b_i && i != c_i && glm::dot(normal, glm::dvec3(vertices[i]) - glm::dvec3(vertices[a_i])) > limit) {
      return false;
    }
  }
  return true;
}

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
      hull.AddNormals(std::vector(3, Outward(vertices[a], vertices[b], vertices[c])));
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
  const double tolerance = ToleranceFor(vertices);
  std::vector<Triple> found;
  for (const int b : open) {
    for (const int c : open) {
      if (b != c && OnShell(vertices, a_i, b, c, tolerance)) found.push_back({a_i, b, c});
    }
  }
  return found;
}

bool Convexer::TriangleOnShell(const Points& vertices, int a_i, int b_i, int c_i) {
  return OnShell(vertices, a_i, b_i, c_i, ToleranceFor(vertices));
}

}  // namespace art
