#pragma once

#include <span>
#include <vector>

#include "engine/render/gpu_cache.h"
#include "engine/render/internal/gl_object.h"

namespace engine {
class Mesh;
}

namespace engine::internal {

/// The location of each vertex attribute, in the order of `kAttributeNames`.
enum Attribute : GLuint { kPosition, kNormal, kColor, kUv0, kUv1, kUv2, kUv3, kBones, kWeights };
inline constexpr const char* kAttributeNames[] = {"aPosition", "aNormal", "aColor", "aUv0",    "aUv1",
                                                  "aUv2",      "aUv3",    "aBones", "aWeights"};

/// A vertex array with its one vertex buffer and its index buffer.
class Geometry {
 public:
  explicit Geometry(const ContextToken& context);

  /// The buffer calls and `SetAttribute` act on the geometry that was bound last.
  void Bind() const;
  static void SetAttribute(GLuint attribute, int components, GLenum type, std::size_t stride, std::size_t offset);

  template <class T>
  static void Fill(GLenum buffer, const std::vector<T>& data, GLenum usage) {
    glBufferData(buffer, data.size() * sizeof(T), data.data(), usage);
  }

 private:
  GlObject array;
  GlObject vertices;
  GlObject indices;
};

/// A mesh on the device.
struct GpuMesh : GpuResource {
  struct Range {
    std::size_t first = 0;
    std::size_t count = 0;
  };

  GpuMesh(const Mesh& mesh, const ContextToken& context);

  Geometry geometry;
  std::vector<Range> submeshes;
};

}  // namespace engine::internal
