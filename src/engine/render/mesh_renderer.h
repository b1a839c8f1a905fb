#pragma once

#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace engine {

/// What the renderers of meshes have in common. Content that names no material gets "lit".
class MeshRendererBase : public Renderer {
 public:
  void Describe(Fields& fields) override;
  void OnContentRead() override;

  const std::shared_ptr<Mesh>& SharedMesh() const { return mesh; }
  void SetSharedMesh(std::shared_ptr<Mesh> mesh) { this->mesh = std::move(mesh); }
  /// The mesh, first replaced by a copy unless it is already this renderer's own. Null if it has none.
  std::shared_ptr<Mesh> OwnMesh();

  /// Multiplies the vertex colours. Unlike a material of its own it keeps the renderer in its batch.
  Color color = kWhite;

 protected:
  /// Adds the draw once for each material, with the submesh of the same number.
  void AddSubmeshes(DrawList& list, MeshDraw draw) const;

 private:
  std::shared_ptr<Mesh> mesh;
  std::weak_ptr<Mesh> ownMesh;
};

/// Holds a rigid mesh and draws it at its node. All that share a material are drawn in one call, moving or not.
class MeshRenderer : public MeshRendererBase {
 public:
  Bounds WorldBounds() const override;
  /// Goes by the boxes round the parts of its mesh.
  bool MayReach(const Frustum& volume) const override;
  void Submit(DrawList& list, const Camera& camera) override;

 private:
  BatchSlot slot;
  std::weak_ptr<Mesh> slotMesh;
};

}  // namespace engine
