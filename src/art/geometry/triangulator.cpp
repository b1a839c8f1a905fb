#include "art/geometry/triangulator.h"

#include <algorithm>
#include <optional>

#include "engine/core/log.h"

namespace art {

using engine::Vec3;

namespace {

/// Walks once round the polygon, clipping what it can. Returns the corners that are left.
std::vector<int> ClipEars(Triangulator::Polygon vertices, std::vector<int>& triangles) {
  const int count = static_cast<int>(vertices.size());
  std::vector<int> kept = {0};
  for (int b = 1; b < count; ++b) {
    const int a = kept.back();
    const int c = (b + 1) % count;
    const int turn = Triangulator::Orientation(vertices[a], vertices[b], vertices[c]);
    if (turn == 1 && !Triangulator::ContainsVertex(vertices, a, b, c)) {
      triangles.insert(triangles.end(), {a, b, c});
    } else if (turn != 0) {
      kept.push_back(b);
    }
  }
  return kept;
}

std::optional<std::vector<int>> ExecuteRecursively(Triangulator::Polygon vertices) {
  std::vector<int> triangles;
  if (vertices.size() < 3) return triangles;
  const std::vector<int> kept = ClipEars(vertices, triangles);
  if (kept.size() == vertices.size()) return std::nullopt;

  std::vector<Vec3> keptPoints;
  for (const int index : kept) keptPoints.push_back(vertices[index]);
  const auto rest = ExecuteRecursively(keptPoints);
  if (!rest) return std::nullopt;
  for (const int index : *rest) triangles.push_back(kept[index]);
  return triangles;
}

}  // namespace

std::vector<int> Triangulator::Execute(Polygon vertices) {
  if (auto triangles = ExecuteRecursively(vertices)) return std::move(*triangles);
  engine::LogError("A polygon of {} corners cannot be triangulated: it must be simple and clockwise", vertices.size());
  return {};
}

int Triangulator::Orientation(Vec3 p, Vec3 q, Vec3 r) {
  // Compared, not subtracted: a fused multiply-add would leave a remainder where the two are equal.
  const float clockwise = (r.x - q.x) * (q.y - p.y);
  const float counterClockwise = (r.y - q.y) * (q.x - p.x);
  return (clockwise > counterClockwise) - (clockwise < counterClockwise);
}

bool Triangulator::ContainsVertex(Polygon vertices, int i0, int i1, int i2) {
  // The corners themselves lie on two edges, so they never count.
  return std::ranges::any_of(vertices, [a = vertices[i0], b = vertices[i1], c = vertices[i2]](Vec3 point) {
    return ClockWise(a, b, point) && ClockWise(b, c, point) && ClockWise(c, a, point);
  });
}

}  // namespace art
