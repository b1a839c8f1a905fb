#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/internal/gpu_mesh.h"

namespace engine::internal {

/// One vertex buffer that holds many small meshes in world space, so that any selection of them is a single draw call.
/// A mesh is written again only when it has moved or changed. Space is never given back: when it runs out, the arena
/// starts over with what is in use.
class BatchArena {
 public:
  explicit BatchArena(const ContextToken& context);

  /// Whether the item may be drawn from the arena.
  static bool Accepts(const DrawList::Item& item);

  /// Brings the vertices of the accepted items up to date.
  void Prepare(const std::vector<DrawList::Item>& items);
  /// Appends the triangles of an item that was prepared.
  static void AppendIndices(const DrawList::Item& item, std::vector<std::uint32_t>& indices);

  Geometry geometry;

 private:
  struct Vertex {
    Vec3 position;
    Vec3 normal;
    Color color;
    Vec2 uv;
  };

  void StartOver(std::size_t vertexCount);
  void Write(const DrawList::Item& item);

  /// Slots hold this weakly, so starting over empties them all.
  std::shared_ptr<const void> generation;
  std::size_t capacity = 0;
  std::size_t used = 0;
  std::vector<Vertex> scratch;
};

}  // namespace engine::internal
