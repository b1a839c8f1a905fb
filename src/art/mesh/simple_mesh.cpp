/*
 * Gathers vertex lists and triangles from several sources, then copies them into an engine mesh.
 * The lists stay as they are, so more can be added and `ToMesh` called again.
 */
#include "art/mesh/simple_mesh.h"

namespace art {
namespace {

template <class T>
void Append(std::vector<T>& list, std::span<const T> added) {
  list.insert(list.end(), added.begin(), added.end());
}

}  // namespace

void SimpleMesh::AddTris(std::span<const std::uint32_t> t, bool absoluteIndex) {
  // With 4 vertices already present, relative indices 0 1 2 are stored as 4 5 6.
  for (const std::uint32_t index : t) tris.push_back(absoluteIndex ? index : index + VCount());
}

void SimpleMesh::AddVertices(std::span<const engine::Vec3> added) { Append(vertices, added); }
void SimpleMesh::AddNormals(std::span<const engine::Vec3> added) { Append(normals, added); }
void SimpleMesh::AddColors(std::span<const engine::Color> added) { Append(colors, added); }

void SimpleMesh::AddUV(std::span<const engine::Vec4> uv, int index) {
  // Begins at most one channel per call. With one channel present, index 1 begins the second,
  // while index 2 makes `at` throw below.
  if (index >= std::ssize(uvs)) uvs.emplace_back();
  Append(uvs.at(index), uv);
}

std::shared_ptr<engine::Mesh> SimpleMesh::ToMesh(std::shared_ptr<engine::Mesh> mesh) const {
  if (!mesh) mesh = std::make_shared<engine::Mesh>();
  mesh->Clear();
  mesh->name = name;
  mesh->vertices = vertices;
  mesh->submeshes = {tris};
  mesh->normals = normals;
  mesh->colors = colors;
  for (std::size_t channel = 0; channel < uvs.size(); ++channel) mesh->uvs.at(channel) = uvs[channel];
  // Comes after the lists are filled, so that it applies the finished mesh.
  mesh->Apply();
  return mesh;
}

}  // namespace art
