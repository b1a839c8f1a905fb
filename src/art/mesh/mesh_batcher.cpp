/*
 * Copies one submesh at a time onto the end of a growing `SimpleMesh`, turning positions and
 * normals from the source node's space into that of `parent`. Texture coordinates, colours and
 * pivots are added as the settings ask. Calls that build the same merged mesh need the same
 * settings, since a list that is skipped for one source falls behind the vertices.
 */
#include "art/mesh/mesh_batcher.h"

#include <algorithm>

#include "engine/render/matrices.h"

namespace art {

using engine::Vec3;
using engine::Vec4;

namespace {

/// A source that lacks a list gets `fallback` for every vertex, which keeps the merged lists in step.
template <class T>
std::vector<T> PerVertex(const engine::Mesh& mesh, const std::vector<T>& list, T fallback) {
  // A list of the wrong length counts as missing too, not just an empty one.
  return list.size() == mesh.vertices.size() ? list : std::vector<T>(mesh.vertices.size(), fallback);
}

}  // namespace

bool MeshBatcher::Batch(const BatchSettings& settings, SimpleMesh& simpleMesh, const engine::MeshRenderer& filter,
                        int submeshIndex, const engine::Node& parent) {
  const engine::Mesh& mesh = *filter.SharedMesh();
  // Checked before anything is appended, so the caller can retry the same source on an empty mesh.
  // 64000 vertices and 1000 more still fit; 1001 more do not.
  if (simpleMesh.VCount() + mesh.VertexCount() > kMaxVertices) return false;

  const engine::Node& source = *filter.GetNode();
  const engine::Mat4 toParent = parent.WorldToLocal() * source.LocalToWorld();
  std::vector<Vec3> vertices = mesh.vertices;
  std::vector<Vec3> normals = PerVertex(mesh, mesh.normals, engine::kUp);
  for (Vec3& vertex : vertices) vertex = engine::TransformPoint(toParent, vertex);
  const engine::Mat3 turnNormal = engine::NormalMatrix(toParent);
  // Scale in the matrix changes the length of a normal, so it is brought back to 1.
  for (Vec3& normal : normals) normal = engine::Normalized(turnNormal * normal);
  std::vector<std::uint32_t> triangles = mesh.submeshes.at(submeshIndex);
  // Mirroring turns the winding round, and the faces would point inwards. Reversing the whole list
  // flips each triangle: 0 1 2, 3 4 5 becomes 5 4 3, 2 1 0.
  if (engine::IsMirrored(toParent)) std::ranges::reverse(triangles);
  simpleMesh.AddTris(triangles);
  simpleMesh.AddVertices(vertices);
  simpleMesh.AddNormals(normals);

  if (settings.UV0) MergeUVs(0, simpleMesh, mesh);
  if (settings.UV1) MergeUVs(1, simpleMesh, mesh);
  if (settings.Colors) {
    std::vector<engine::Color> colors = PerVertex(mesh, mesh.colors, engine::kWhite);
    // Many sources end up under one renderer, so the tint of each has to move into its vertices. A
    // source without colours gets the plain tint.
    for (engine::Color& color : colors) color = color * filter.color;
    simpleMesh.AddColors(colors);
  }
  if (settings.Pivots.Write) {
    // Each vertex carries its source's position in the space of `parent`. With UV0 and UV1 both
    // written, channel 2 is the next that can be begun.
    WritePivot(mesh, parent.InverseTransformPoint(source.Position()), simpleMesh, settings.Pivots.UVIndex);
  }
  return true;
}

void MeshBatcher::MergeUVs(int channel, SimpleMesh& simpleMesh, const engine::Mesh& mesh) {
  simpleMesh.AddUV(PerVertex(mesh, mesh.uvs.at(channel), Vec4()), channel);
}

void MeshBatcher::WritePivot(const engine::Mesh& mesh, Vec3 pivot, SimpleMesh& intoMesh, int intoChannel) {
  intoMesh.AddUV(std::vector(mesh.vertices.size(), Vec4(pivot, 0)), intoChannel);
}

}  // namespace art
