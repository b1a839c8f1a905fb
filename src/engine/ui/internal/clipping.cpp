/*
 * Cuts triangles to a convex region, one side at a time, each pass feeding the next, and adds what
 * is left to the output.
 */
#include "engine/ui/internal/clipping.h"

namespace engine::internal {
namespace {

UiVertex Between(const UiVertex& a, const UiVertex& b, float t) {
  return {Lerp(a.position, b.position, t), Lerp(a.color, b.color, t), Lerp(a.uv, b.uv, t), a.dilation};
}

void ClipPolygon(const std::vector<UiVertex>& polygon, const HalfPlane& side, std::vector<UiVertex>& out) {
  out.clear();
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const UiVertex& from = polygon[i];
    const UiVertex& to = polygon[(i + 1) % polygon.size()];
    const float fromDepth = side.Depth(from.position);
    const float toDepth = side.Depth(to.position);
    if (fromDepth > 0) out.push_back(from);
    // Depths of 3 and -1 put the cut at 3 / 4 of the way. One depth is positive and the other is
    // not, so the divisor is never zero. A corner exactly on the line counts as outside but comes
    // back here as the cut itself.
    if ((fromDepth > 0) != (toDepth > 0)) out.push_back(Between(from, to, fromDepth / (fromDepth - toDepth)));
  }
}

}  // namespace

void Clip(const UiMesh& mesh, std::span<const HalfPlane> sides, UiMesh& out) {
  std::vector<UiVertex> polygon;
  std::vector<UiVertex> clipped;
  for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    polygon = {mesh.vertices[mesh.indices[i]], mesh.vertices[mesh.indices[i + 1]], mesh.vertices[mesh.indices[i + 2]]};
    for (const HalfPlane& side : sides) {
      ClipPolygon(polygon, side, clipped);
      polygon.swap(clipped);
    }
    const auto first = static_cast<std::uint32_t>(out.vertices.size());
    out.vertices.insert(out.vertices.end(), polygon.begin(), polygon.end());
    // A convex polygon stays convex when cut, so a fan from its first corner covers it.
    out.AddFan(first);
  }
}

}  // namespace engine::internal
