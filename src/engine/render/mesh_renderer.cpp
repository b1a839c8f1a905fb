/*
 * Submits meshes for drawing at their nodes and tells which volumes they may reach. One `MeshDraw`
 * is filled in and then added once for each material, its submesh number counting up.
 */
#include "engine/render/mesh_renderer.h"

#include <algorithm>

#include "engine/assets/assets.h"

namespace engine {

void MeshRendererBase::Describe(Fields& fields) {
  Renderer::Describe(fields);
  fields("mesh", mesh);
  fields("color", color);
}

void MeshRendererBase::OnContentRead() {
  Renderer::OnContentRead();
  if (materials.empty()) materials = {Assets::Require<Material>("lit")};
}

std::shared_ptr<Mesh> MeshRendererBase::OwnMesh() {
  // The weak pointer remembers the last copy made here. Repeated calls return that copy, while a
  // mesh set since then differs from it and is cloned.
  if (mesh && ownMesh.lock() != mesh) ownMesh = mesh = mesh->Clone();
  return mesh;
}

void MeshRendererBase::AddSubmeshes(DrawList& list, MeshDraw draw) const {
  draw.color = color;
  for (const std::shared_ptr<Material>& material : materials) {
    draw.material = material.get();
    list.Add(draw);
    ++draw.submesh;
  }
}

Bounds MeshRenderer::WorldBounds() const {
  return SharedMesh() ? SharedMesh()->bounds.Transformed(GetNode()->LocalToWorld()) : Bounds();
}

bool MeshRenderer::MayReach(const Frustum& volume) const {
  // The one box round the whole mesh is the cheap test, and it spares most distant meshes the walk
  // over their parts.
  if (!SharedMesh() || !volume.Overlaps(WorldBounds())) return false;
  const Mat4 toWorld = GetNode()->LocalToWorld();
  return std::ranges::any_of(SharedMesh()->PartBounds(),
                             [&](const Bounds& part) { return volume.Overlaps(part.Transformed(toWorld)); });
}

void MeshRenderer::Submit(DrawList& list, const Camera&) {
  // The slot belongs to one mesh and starts afresh with another. An expired weak pointer locks to
  // null, so a new mesh at a freed one's address is still told apart.
  if (slotMesh.lock() != SharedMesh()) {
    slotMesh = SharedMesh();
    slot = {};
  }
  AddSubmeshes(list, {.mesh = SharedMesh().get(), .matrix = GetNode()->LocalToWorld(), .slot = &slot});
}

}  // namespace engine
