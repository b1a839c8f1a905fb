#pragma once

#include "engine/render/mesh_renderer.h"

namespace engine {

/// Draws a mesh bent by bones, on the device, and by blend shapes, which are mixed anew only when a weight changes.
/// A skinned mesh follows its bones alone; one without bones, or a bone that is gone, follows this node.
class SkinnedMeshRenderer : public MeshRendererBase {
 public:
  void Describe(Fields& fields) override;
  Bounds WorldBounds() const override;
  void Submit(DrawList& list, const Camera& camera) override;

  /// From 0 to 100.
  float GetBlendShapeWeight(int index) const;
  void SetBlendShapeWeight(int index, float weight);

  /// A rigid copy of the mesh as it is posed now, without a name. It is measured from this node's position and
  /// rotation, in metres of the world: the node's scale is already in it.
  std::shared_ptr<Mesh> BakeMesh() const;

  /// One for each of the mesh's bind poses.
  std::vector<Ref<Node>> bones;
  std::vector<float> blendShapeWeights;
  /// A coarser copy of the mesh on the same bind poses, drawn in its place while the bounds' largest side takes up less
  /// than `farBelow` of the camera's picture, up and down. The full mesh is drawn while blend shapes are in use, and
  /// always if the copy's bind poses are not the mesh's.
  std::shared_ptr<Mesh> farMesh;
  float farBelow = 0.3f;

 private:
  bool IsSkinned() const;
  Mat4 BoneToWorld(std::size_t bone) const;
  std::vector<Mat4> MeshToWorldByBone() const;
  /// The shared mesh with the blend shapes mixed in.
  const Mesh& ShapedMesh() const;
  /// That, or the far copy when it may stand in for it.
  const Mesh& MeshSeenBy(const Camera& camera) const;

  std::vector<Vec4> boneRows;
  mutable struct {
    std::unique_ptr<Mesh> mesh;
    std::weak_ptr<Mesh> source;
    std::uint32_t sourceVersion = 0;
    std::vector<float> weights;
  } shaped;
};

}  // namespace engine
