/*
 * Checks mesh data and derives from it what drawing and culling go by. `Apply` checks the
 * triangles and bone weights, then works out the bone reach and the bounds, clears the GPU cache
 * and raises the version. The boxes round the parts are left until `PartBounds` is called, which
 * compares the version they were made for with the current one. Lists changed without `Apply`
 * therefore leave old boxes in use.
 */
#include "engine/render/mesh.h"

#include <algorithm>
#include <span>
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

// A bone that no vertex leans on with a positive weight keeps a reach of 0.
std::vector<float> MeasureBoneReach(const MeshData& mesh) {
  if (!mesh.IsSkinned()) return {};
  if (mesh.bindPoses.size() > kMaxBones) throw std::out_of_range("mesh \"" + mesh.name + "\" has too many bones");
  std::vector<float> reach(mesh.bindPoses.size());
  for (std::size_t vertex = 0; vertex < mesh.skin.size(); ++vertex) {
    for (int slot = 0; slot < 4; ++slot) {
      const std::size_t bone = mesh.skin[vertex].bones[slot];
      // Tested before the weight, so even a slot that weighs nothing must name a bone that exists.
      if (bone >= reach.size()) throw std::out_of_range("mesh \"" + mesh.name + "\" is weighted to a bone it lacks");
      if (mesh.skin[vertex].weights[slot] <= 0) continue;
      reach[bone] = std::max(reach[bone], glm::length(Vec3(mesh.bindPoses[bone] * Vec4(mesh.vertices[vertex], 1))));
    }
  }
  return reach;
}

/// Halving the triangles this many times leaves at most 64 groups.
constexpr int kPartSplits = 6;

struct Triangle {
  Vec3 middle;
  std::array<std::uint32_t, 3> corners;
};

/// Halves the triangles across the longest side of the box round their middles, `splits` times over or down to single
/// triangles, and adds a box round each group.
void AddParts(const MeshData& mesh, std::span<Triangle> triangles, int splits, std::vector<Bounds>& parts) {
  if (splits > 0 && triangles.size() > 1) {
    Bounds middles;
    for (const Triangle& triangle : triangles) middles.Encapsulate(triangle.middle);
    const Vec3 size = middles.Size();
    // On a tie the earlier axis wins: a size of (2, 2, 1) splits across x.
    const int axis = size.x >= size.y && size.x >= size.z ? 0 : size.y >= size.z ? 1 : 2;
    const auto half = triangles.begin() + std::ssize(triangles) / 2;
    // Only the division into a lower and an upper half matters, so a full sort is not needed.
    // Splitting by count leaves neither half empty even when all middles coincide: five triangles
    // become two and three.
    std::ranges::nth_element(triangles, half, {}, [axis](const Triangle& triangle) { return triangle.middle[axis]; });
    const std::size_t count = static_cast<std::size_t>(half - triangles.begin());
    AddParts(mesh, triangles.first(count), splits - 1, parts);
    AddParts(mesh, triangles.subspan(count), splits - 1, parts);
    return;
  }
  Bounds part;
  for (const Triangle& triangle : triangles) {
    for (const std::uint32_t corner : triangle.corners) part.Encapsulate(mesh.vertices[corner]);
  }
  if (!part.IsEmpty()) parts.push_back(part);
}

}  // namespace

Mesh::Mesh(MeshData data) : MeshData(std::move(data)) { Apply(); }

void Mesh::Apply() {
  // Both checks come before anything is assigned, so a throw leaves the bounds, bone reach, GPU
  // cache and version as they were.
  CheckTriangles(*this);
  boneReach = MeasureBoneReach(*this);
  RecalculateBounds();
  gpu.Clear();
  ++version;
}

void Mesh::Clear() {
  MeshData empty;
  empty.name = std::move(name);
  // Assigns the data part alone, so the asset key and the version count carry on.
  static_cast<MeshData&>(*this) = std::move(empty);
  Apply();
}

void Mesh::RecalculateBounds() {
  bounds = {};
  for (const Vec3& vertex : vertices) bounds.Encapsulate(vertex);
}

const std::vector<Bounds>& Mesh::PartBounds() const {
  if (partsVersion == version && !parts.empty()) return parts;
  std::vector<Triangle> triangles;
  for (const auto& indices : submeshes) {
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
      const std::array corners{indices[i], indices[i + 1], indices[i + 2]};
      // The lists are public and may have changed since `Apply` checked them, so the indices are
      // tested again before use.
      if (std::ranges::any_of(corners, [&](std::uint32_t corner) { return corner >= vertices.size(); })) continue;
      const Vec3 middle = (vertices[corners[0]] + vertices[corners[1]] + vertices[corners[2]]) / 3.f;
      triangles.push_back({middle, corners});
    }
  }
  parts.clear();
  AddParts(*this, triangles, kPartSplits, parts);
  partsVersion = version;
  return parts;
}

// Copies only the data part. The constructor applies it afresh, so the copy counts its own
// versions and shares no GPU cache.
std::shared_ptr<Mesh> Mesh::Clone() const { return std::make_shared<Mesh>(static_cast<const MeshData&>(*this)); }

void MeshData::RecalculateNormals() {
  CheckTriangles(*this);
  normals.assign(vertices.size(), Vec3(0));
  for (const auto& indices : submeshes) {
    for (std::size_t i = 0; i < indices.size(); i += 3) {
      const Vec3& corner = vertices[indices[i]];
      // Left unnormalized on purpose: its length is twice the triangle's area, which gives the
      // weighting. A right triangle with legs 3 and 4 adds a length of 12, one with legs of 1 adds
      // 1.
      const Vec3 normal = glm::cross(vertices[indices[i + 1]] - corner, vertices[indices[i + 2]] - corner);
      for (std::size_t j = i; j < i + 3; ++j) normals[indices[j]] += normal;
    }
  }
  for (Vec3& normal : normals) normal = Normalized(normal);
}

}  // namespace engine
