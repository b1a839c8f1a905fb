/*
 * Makes one quad and copies it round a circle into a single mesh, which then replaces the
 * renderer's shared mesh. Each validation rebuilds the whole ring from the current fields.
 */
#include "art/generators/gas_fire_generator.h"

#include <array>
#include <cmath>

namespace art {

using engine::Vec3;
using engine::Vec4;

void GasFireGenerator::Describe(engine::Fields& fields) {
  fields("segments", segments);
  fields("radius", radius);
  fields("size", size);
  fields("meshFilter", meshFilter);
}

void GasFireGenerator::UpdateMesh() {
  SimpleMesh ring;
  const SimpleMesh segment = Segment();
  const Vec3 scale(size, 0);
  for (int i = 0; i < segments; ++i) {
    // The ring starts at +Z and turns towards +X; five segments stand 72 degrees apart.
    const float angle = 2 * engine::kPi * static_cast<float>(i) / static_cast<float>(segments);
    AddSegment(ring, segment, engine::Trs(Vec3(std::sin(angle), 0, std::cos(angle)) * radius, {}, scale), scale);
  }
  const std::shared_ptr<engine::Mesh> mesh = ring.ToMesh();
  // Culling must reckon with where the shader puts the quads.
  const float reach = std::abs(radius) + std::abs(size.x);
  // With radius 1 and width 1 the added box reaches 2 each way along X and Z.
  if (segments > 0) mesh->bounds.Encapsulate(engine::Bounds{{-reach, 0, -reach}, {reach, 0, reach}});
  meshFilter->SetSharedMesh(mesh);
}

SimpleMesh GasFireGenerator::Segment() {
  SimpleMesh quad;
  quad.AddTris(std::array{0u, 2u, 1u, 0u, 3u, 2u});
  quad.AddVertices(std::array{Vec3(-0.5f, 1, 0), Vec3(-0.5f, 0, 0), Vec3(0.5f, 0, 0), Vec3(0.5f, 1, 0)});
  quad.AddNormals(std::vector(4, engine::kForward));
  quad.AddUV(std::array{Vec4(0, 1, 0, 0), Vec4(0, 0, 0, 0), Vec4(1, 0, 0, 0), Vec4(1, 1, 0, 0)}, 0);
  return quad;
}

void GasFireGenerator::AddSegment(SimpleMesh& mesh, const SimpleMesh& segment, const engine::Mat4& matrix, Vec3 size) {
  std::vector<Vec3> vertices = segment.Vertices();
  std::vector<Vec3> normals = segment.Normals();
  // Only the size goes into the vertices. The matrix's translation stays out, so that the quad
  // remains at the origin.
  for (Vec3& vertex : vertices) vertex *= size;
  for (Vec3& normal : normals) normal = engine::TransformVector(matrix, normal);
  mesh.AddTris(segment.Tris());
  mesh.AddVertices(vertices);
  mesh.AddNormals(normals);
  mesh.AddUV(segment.GetUV(0), 0);
  // The matrix's last column is its translation, so all the corners of a quad carry the same place
  // on the ring.
  mesh.AddUV(std::vector(vertices.size(), matrix[3]), 1);
}

}  // namespace art
