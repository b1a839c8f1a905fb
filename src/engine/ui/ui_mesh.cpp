/*
 * Builds a graphic's triangles by appending vertices and then the indices that join them.
 */
#include "engine/ui/ui_mesh.h"

namespace engine {

void UiMesh::AddQuad(const Rect& rect, Color color, const Rect& uv, float dilation) {
  const auto first = static_cast<std::uint32_t>(vertices.size());
  for (Vec2 corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
    vertices.push_back({rect.position + rect.size * corner, color, uv.position + uv.size * corner, dilation});
  }
  AddFan(first);
}

void UiMesh::AddFan(std::uint32_t first) {
  // A fan from vertex 4 to 7 gives 4, 5, 6 and 4, 6, 7. It runs to the end of `vertices`, so join
  // one shape before adding the next; fewer than three vertices add nothing.
  for (std::uint32_t last = first + 2; last < vertices.size(); ++last)
    indices.insert(indices.end(), {first, last - 1, last});
}

void UiMesh::Clear() {
  vertices.clear();
  indices.clear();
}

}  // namespace engine
