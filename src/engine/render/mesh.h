#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/core/color.h"
#include "engine/render/gpu_cache.h"

namespace engine {

/// What fits beside the other uniforms on the smallest OpenGL ES 3.0 device.
inline constexpr int kMaxBones = 56;

struct BoneWeights {
  std::array<std::uint8_t, 4> bones{};
  /// They sum to 1.
  Vec4 weights{1, 0, 0, 0};
};

/// What a blend shape adds to each vertex at its full weight. `normals` may be empty.
struct BlendShape {
  std::string name;
  std::vector<Vec3> vertices;
  std::vector<Vec3> normals;
};

/// Triangles, wound clockwise as seen from the front.
/// Every per-vertex list is either empty or as long as `vertices`; one of another length is drawn as if empty.
struct MeshData {
  static constexpr int kUvChannels = 4;

  int VertexCount() const { return static_cast<int>(vertices.size()); }
  bool IsSkinned() const { return !bindPoses.empty() && skin.size() == vertices.size(); }
  /// Gives each vertex the area-weighted mean of its triangles' normals.
  void RecalculateNormals();

  std::string name;
  std::vector<Vec3> vertices;
  std::vector<Vec3> normals;
  std::vector<Color> colors;
  std::array<std::vector<Vec4>, kUvChannels> uvs;
  /// Three indices a triangle. Submesh i is drawn with a renderer's material i.
  std::vector<std::vector<std::uint32_t>> submeshes;

  std::vector<BoneWeights> skin;
  /// For each bone, the matrix from the mesh's space to the bone's.
  std::vector<Mat4> bindPoses;
  std::vector<BlendShape> blendShapes;
};

/// Mesh data that can be drawn. After changing its lists, call `Apply`.
/// Its key is a built-in one (see primitives.h), "model#mesh", or a model's key for that model's first mesh.
class Mesh : public Asset, public MeshData {
 public:
  Mesh() = default;
  explicit Mesh(MeshData data);

  /// Makes changes to the lists take effect. Throws if a triangle or a weight names a vertex or bone that is not there.
  void Apply();
  /// Empties every list; the name stays.
  void Clear();
  void RecalculateBounds();
  std::shared_ptr<Mesh> Clone() const;

  /// Set by `Apply`: the box round the vertices, and how far from each bone (in its space) its vertices lie.
  Bounds bounds;
  std::vector<float> boneReach;
  /// Counts the calls of `Apply`.
  std::uint32_t version = 0;
  mutable internal::GpuCache gpu;

  /// Boxes, in the mesh's space, round up to 64 groups of neighbouring triangles of all its submeshes. They fit a mesh
  /// that is spread thinly round a large space, such as a room's trim, far closer than `bounds` does. Worked out when
  /// first asked for after `Apply`.
  const std::vector<Bounds>& PartBounds() const;

 private:
  mutable std::vector<Bounds> parts;
  mutable std::uint32_t partsVersion = 0;
};

}  // namespace engine
