#include "engine/render/mesh.h"

#include <algorithm>
#include <stdexcept>

namespace engine {
namespace {

void CheckTriangles(const MeshData& mesh) {
  for (const auto& indices : mesh.submeshes) {
    const bool inRange = std::ranges::all_of(indices, [&](std::uint32_t i) { return i < mesh.vertices.size(); });
    if (!inRange || indices.size() % 3 != 0) {
      throw std::out_of_range("mesh \"" + mesh.name + "\" has a triangle without three of its vertices");
    }
  }
}

std::vector<float> MeasureBoneReach(const MeshData& mesh) {
  if (!mesh.IsSkinned()) return {};
  if (mesh.bindPoses.size() > kMaxBones) throw std::out_of_range("mesh \"" + mesh.name + "\" has too many bones");
  std::vector<float> reach(mesh.bindPoses.size());
  for (std::size_t vertex = 0; vertex < mesh.skin.size(); ++vertex) {
    for (int slot = 0; slot < 4; ++slot) {
      const std::size_t bone = mesh.skin[vertex].bones[slot];
      if (bone >= reach.size()) throw std::out_of_range("mesh \"" + mesh.name + "\" is weighted to a bone it lacks");
      if (mesh.skin[vertex].weights[slot] <= 0) continue;
      reach[bone] = std::max(reach[bone], glm::length(Vec3(mesh.bindPoses[bone] * Vec4(mesh.vertices[vertex], 1))));
    }
  }
  return reach;
}

}  // namespace

Mesh::Mesh(MeshData data) : MeshData(std::move(data)) { Apply(); }

void Mesh::Apply() {
  CheckTriangles(*this);
  boneReach = MeasureBoneReach(*this);
  RecalculateBounds();
  gpu.Clear();
  ++version;
}

void Mesh::Clear() {
  MeshData empty;
  empty.name = std::move(name);
  static_cast<MeshData&>(*this) = std::move(empty);
  Apply();
}

void Mesh::RecalculateBounds() {
  bounds = {};
  for (const Vec3& vertex : vertices) bounds.Encapsulate(vertex);
}

std::shared_ptr<Mesh> Mesh::Clone() const { return std::make_shared<Mesh>(static_cast<const MeshData&>(*this)); }

void MeshData::RecalculateNormals() {
  CheckTriangles(*this);
  normals.assign(vertices.size(), Vec3(0));
  for (const auto& indices : submeshes) {
    for (std::size_t i = 0; i < indices.size(); i += 3) {
      const Vec3& corner = vertices[indices[i]];
      const Vec3 normal = glm::cross(vertices[indices[i + 1]] - corner, vertices[indices[i + 2]] - corner);
      for (std::size_t j = i; j < i + 3; ++j) normals[indices[j]] += normal;
    }
  }
  for (Vec3& normal : normals) normal = Normalized(normal);
}

}  // namespace engine
