/*
 * Copies a mesh into one vertex buffer and one index buffer. The vertex lists lie one after the
 * other, and each attribute's offset is the size of the block before its list is appended. The
 * offsets are recorded in the vertex array while the block is still being gathered in memory,
 * which works because the array stores the buffer and an offset, not the data. The geometry must
 * stay bound from its constructor until both buffers are filled.
 */
#include "engine/render/internal/gpu_mesh.h"

#include "engine/render/mesh.h"

namespace engine::internal {
namespace {

/// Lays the mesh's lists end to end in one buffer.
class VertexBlock {
 public:
  explicit VertexBlock(std::size_t vertexCount) : vertexCount(vertexCount) {}

  template <class T>
  void AddFloats(GLuint attribute, const std::vector<T>& list) {
    // A list that is empty or of another length is left out, and its attribute stays disabled, so
    // the shader reads one constant value for all vertices.
    if (list.size() != vertexCount) return;
    // Must precede Append, as the current size is where this list starts. With 3 vertices of three
    // floats, the first list takes 36 bytes and the second starts at 36.
    Geometry::SetAttribute(attribute, sizeof(T) / sizeof(float), GL_FLOAT, sizeof(T), bytes.size());
    Append(list);
  }

  void AddSkin(const std::vector<BoneWeights>& skin) {
    if (skin.size() != vertexCount) return;
    constexpr std::size_t kStride = sizeof(BoneWeights);
    // Bones and weights are interleaved, so both attributes share a stride and differ by their
    // offset within BoneWeights.
    Geometry::SetAttribute(kBones, 4, GL_UNSIGNED_BYTE, kStride, bytes.size() + offsetof(BoneWeights, bones));
    Geometry::SetAttribute(kWeights, 4, GL_FLOAT, kStride, bytes.size() + offsetof(BoneWeights, weights));
    Append(skin);
  }

  std::vector<std::byte> bytes;

 private:
  template <class T>
  void Append(const std::vector<T>& list) {
    const auto raw = std::as_bytes(std::span(list));
    bytes.insert(bytes.end(), raw.begin(), raw.end());
  }

  std::size_t vertexCount;
};

}  // namespace

Geometry::Geometry(const ContextToken& context)
    : array(GlObject::Kind::VertexArray, context),
      vertices(GlObject::Kind::Buffer, context),
      indices(GlObject::Kind::Buffer, context) {
  Bind();
  // The index buffer's binding is stored in the vertex array, so it is made once. GL_ARRAY_BUFFER
  // is not, which is why Bind sets it each time.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
}

void Geometry::Bind() const {
  glBindVertexArray(array);
  glBindBuffer(GL_ARRAY_BUFFER, vertices);
}

void Geometry::SetAttribute(GLuint attribute, int components, GLenum type, std::size_t stride, std::size_t offset) {
  glEnableVertexAttribArray(attribute);
  // GL_FALSE keeps integers unscaled: a bone index of 7 reaches the shader as 7.0.
  glVertexAttribPointer(attribute, components, type, GL_FALSE, stride, reinterpret_cast<const void*>(offset));
}

GpuMesh::GpuMesh(const Mesh& mesh, const ContextToken& context) : geometry(context) {
  VertexBlock block(mesh.vertices.size());
  block.AddFloats(kPosition, mesh.vertices);
  block.AddFloats(kNormal, mesh.normals);
  block.AddFloats(kColor, mesh.colors);
  for (int channel = 0; channel < Mesh::kUvChannels; ++channel) block.AddFloats(kUv0 + channel, mesh.uvs[channel]);
  block.AddSkin(mesh.skin);
  Geometry::Fill(GL_ARRAY_BUFFER, block.bytes, GL_STATIC_DRAW);

  std::vector<std::uint32_t> indices;
  for (const auto& submesh : mesh.submeshes) {
    // Recorded before the insert, so `first` is where this submesh starts, counted in indices, not
    // bytes. Submeshes of 6 and 3 indices give {0, 6} and {6, 3}.
    submeshes.push_back({indices.size(), submesh.size()});
    indices.insert(indices.end(), submesh.begin(), submesh.end());
  }
  Geometry::Fill(GL_ELEMENT_ARRAY_BUFFER, indices, GL_STATIC_DRAW);
}

}  // namespace engine::internal
