#pragma once

#include <stdexcept>

#include "engine/render/mesh.h"
#include "engine/scene/node.h"

namespace painter {

/// Lays a rectangle of the ground over a mesh, as seen from above.
struct UVRectMapper {
  /// Rewrites the first texture coordinates. Throws, and changes nothing, if the mesh has none.
  static void Map(const engine::Node& transform, engine::Mesh& mesh, engine::Rect rect) {
    if (mesh.uvs[0].size() < mesh.vertices.size()) throw std::out_of_range(mesh.name + " has no texture coordinates");
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
      const engine::Vec3 world = transform.TransformPoint(mesh.vertices[i]);
      mesh.uvs[0][i] = engine::Vec4((engine::Vec2(world.x, world.z) - rect.position) / rect.size, 0, 0);
    }
    mesh.Apply();
  }
};

}  // namespace painter
