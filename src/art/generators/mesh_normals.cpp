/*
 * Draws a green line from each vertex along its normal, with both taken from the node's space to
 * the world.
 */
#include "art/generators/mesh_normals.h"

#include "engine/core/global.h"
#include "engine/render/debug_lines.h"
#include "engine/render/mesh_renderer.h"

namespace art {

void MeshNormals::Describe(engine::Fields& fields) {
  fields("show", show);
  fields("size", size);
}

void MeshNormals::OnDrawGizmos() {
  const auto* filter = GetNode()->Get<engine::MeshRenderer>();
  const engine::Mesh* mesh = filter ? filter->SharedMesh().get() : nullptr;
  // A mesh without exactly one normal for each vertex is skipped, because the loop reads both
  // lists by the same index.
  if (!show || !mesh || mesh->normals.size() != mesh->vertices.size()) return;

  for (std::size_t i = 0; i < mesh->vertices.size(); ++i) {
    const engine::Vec3 foot = GetNode()->TransformPoint(mesh->vertices[i]);
    const engine::Vec3 normal = engine::TransformVector(GetNode()->LocalToWorld(), mesh->normals[i]);
    engine::Global<engine::DebugLines>().AddLine(foot, foot + normal * size, engine::kGreen);
  }
}

}  // namespace art
