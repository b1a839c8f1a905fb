#pragma once

#include "art/mesh/batch_settings.h"
#include "art/mesh/simple_mesh.h"

namespace art {

/// Appends source meshes to a merged one.
struct MeshBatcher {
  static constexpr int kMaxVertices = 65000;

  /// Appends one submesh, with all the vertices of its mesh, in the space of `parent`. Returns false, and appends
  /// nothing, if that would make more than `kMaxVertices`.
  static bool Batch(const BatchSettings& settings, SimpleMesh& simpleMesh, const engine::MeshRenderer& filter,
                    int submeshIndex, const engine::Node& parent);
  static void MergeUVs(int channel, SimpleMesh& simpleMesh, const engine::Mesh& mesh);
  static void WritePivot(const engine::Mesh& mesh, engine::Vec3 pivot, SimpleMesh& intoMesh, int intoChannel);
};

}  // namespace art
