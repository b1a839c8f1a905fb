/*
 * Grows one box over the renderers below a node, with each shared mesh's bounds recalculated
 * before its renderer is asked for the world box.
 */
#include "framework/core/util/scene_object_tools.h"

#include "engine/render/mesh_renderer.h"

namespace framework::SceneObjectTools {

engine::Bounds GetObjectBounds(engine::Node& node) {
  engine::Bounds result;
  for (const auto* renderer : node.GetAllInChildren<engine::MeshRendererBase>()) {
    if (!renderer->SharedMesh()) continue;
    renderer->SharedMesh()->RecalculateBounds();
    const engine::Bounds bounds = renderer->WorldBounds();
    // Boxes of no size are left out, as they would stretch the result to a bare point.
    if (engine::LengthSquared(bounds.Size()) > 0) result.Encapsulate(bounds);
  }
  return result.IsEmpty() ? engine::Bounds::FromCenter({}, {}) : result;
}

}  // namespace framework::SceneObjectTools
