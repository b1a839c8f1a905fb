#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/render/mesh.h"

namespace art {

/// A mesh under construction, with one submesh. Its users keep normals, colours (if any) and every channel of texture
/// coordinates as long as the list of vertices, and begin the channels in order.
class SimpleMesh {
 public:
  explicit SimpleMesh(std::string name = {}) : name(std::move(name)) {}

  /// Relative indices count from the vertices that are added next, so triangles go in before their vertices.
  void AddTris(std::span<const std::uint32_t> t, bool absoluteIndex = false);
  void AddVertices(std::span<const engine::Vec3> added);
  void AddNormals(std::span<const engine::Vec3> added);
  void AddColors(std::span<const engine::Color> added);
  /// Throws for a channel beyond the next new one.
  void AddUV(std::span<const engine::Vec4> uv, int index);

  const std::vector<engine::Vec3>& Vertices() const { return vertices; }
  const std::vector<engine::Vec3>& Normals() const { return normals; }
  const std::vector<std::uint32_t>& Tris() const { return tris; }
  const std::vector<engine::Vec4>& GetUV(int index) const { return uvs.at(index); }
  int VCount() const { return static_cast<int>(vertices.size()); }

  /// Replaces all that `mesh` holds, or makes a new one.
  std::shared_ptr<engine::Mesh> ToMesh(std::shared_ptr<engine::Mesh> mesh = nullptr) const;

 private:
  std::string name;
  std::vector<engine::Vec3> vertices;
  std::vector<engine::Vec3> normals;
  std::vector<std::uint32_t> tris;
  std::vector<engine::Color> colors;
  std::vector<std::vector<engine::Vec4>> uvs;
};

}  // namespace art
