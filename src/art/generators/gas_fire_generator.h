#pragma once

#include "art/mesh/simple_mesh.h"
#include "engine/render/mesh_renderer.h"

namespace art {

/// Builds a ring of flames. Every quad lies at the origin and carries its place on the ring in its second texture
/// coordinates, so that the shader can stand it there and turn it to the camera.
class GasFireGenerator : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void OnReset() override { meshFilter = GetNode()->Get<engine::MeshRenderer>(); }
  void OnValidate() override { UpdateMesh(); }

  void UpdateMesh();
  /// A unit quad standing on its bottom edge.
  static SimpleMesh Segment();
  static void AddSegment(SimpleMesh& mesh, const SimpleMesh& segment, const engine::Mat4& matrix, engine::Vec3 size);

 private:
  int segments = 5;
  float radius = 1;
  engine::Vec2 size{1};
  engine::Ref<engine::MeshRenderer> meshFilter;
};

}  // namespace art
