/*
 * Collects draws as items stamped with the current `source`; dynamic triangles share one vertex
 * and one index array, of which their item keeps a range.
 */
#include "engine/render/draw_list.h"

#include "engine/render/mesh.h"

namespace engine {

void DrawList::Add(const DynamicDraw& draw) {
  if (!draw.material || draw.indices.empty()) return;
  // Comes before the indices are appended, because the range starts at the array's present size.
  items.push_back({{.material = draw.material, .matrix = draw.matrix},
                   source,
                   draw.texture,
                   draw.scissor,
                   static_cast<std::uint32_t>(indices.size()),
                   static_cast<std::uint32_t>(draw.indices.size())});
  const auto firstVertex = static_cast<std::uint32_t>(vertices.size());
  vertices.insert(vertices.end(), draw.vertices.begin(), draw.vertices.end());
  // Indices arrive relative to their own draw: with 4 vertices already stored, 0, 1, 2 become 4,
  // 5, 6.
  for (std::uint32_t index : draw.indices) indices.push_back(firstVertex + index);
}

void DrawList::Add(const MeshDraw& draw) {
  if (!draw.material || !draw.mesh || draw.submesh < 0 || draw.submesh >= std::ssize(draw.mesh->submeshes)) return;
  if (!draw.mesh->submeshes[draw.submesh].empty()) items.push_back({draw, source});
}

void DrawList::Clear() {
  source = {};
  items.clear();
  vertices.clear();
  indices.clear();
}

}  // namespace engine
