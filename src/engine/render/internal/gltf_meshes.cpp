/*
 * Turns the file's meshes into engine meshes. A `PrimitiveReader` reads each primitive into a part
 * of its own, mirrored and tinted, and `Append` joins the parts, shifting their indices and
 * sorting triangles into submeshes by material key. Bind poses and blend shape names are added
 * once the parts are together. The surfaces must have their final keys beforehand, as these decide
 * which primitives share a submesh.
 */
#include <glm/gtc/color_space.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <numeric>

#include "engine/render/internal/gltf_import.h"

namespace engine::internal {
namespace {

using Attributes = std::map<std::string, int>;

/// Reads one primitive of a mesh. Every list comes out as long as the positions, so that primitives can be joined.
class PrimitiveReader {
 public:
  // The number of positions becomes `count`, which each other attribute that is read must match.
  PrimitiveReader(const GltfFile& file, const tinygltf::Primitive& primitive) : file(file), primitive(primitive) {
    if (primitive.mode != TINYGLTF_MODE_TRIANGLES) throw ContentError("a mesh is not made of triangles");
    if (!Has("POSITION")) throw ContentError("a mesh has no positions");
    count = file.ReadVectors(primitive.attributes.at("POSITION")).size();
  }

  MeshData Read(const Vec4& tint) const {
    MeshData part;
    part.vertices = Points(primitive.attributes, "POSITION");
    part.normals = Points(primitive.attributes, "NORMAL");
    part.submeshes = {Triangles()};
    // Needs the vertices and triangles set above. Until then the missing normals are zeros from
    // `Points`.
    if (!Has("NORMAL")) part.RecalculateNormals();
    part.colors = Colors(tint);
    for (int channel = 0; channel < MeshData::kUvChannels; ++channel) part.uvs[channel] = Uvs(channel);
    if (Has("JOINTS_0")) part.skin = Skin();
    for (const Attributes& target : primitive.targets) {
      // Shapes stay nameless until `NameBlendShapes`. A target that lacks positions or normals
      // gets zeros, which change nothing. Offsets are mirrored just like points, as negating X
      // works on both.
      part.blendShapes.push_back({"", Points(target, "POSITION"), Points(target, "NORMAL")});
    }
    return part;
  }

 private:
  bool Has(const std::string& name) const { return primitive.attributes.contains(name); }

  std::vector<Vec4> Vectors(const Attributes& from, const std::string& name, const Vec4& fallback) const {
    // An attribute that is absent gives every vertex the fallback, so callers need no case for it.
    if (!from.contains(name)) return std::vector<Vec4>(count, fallback);
    std::vector<Vec4> vectors = file.ReadVectors(from.at(name));
    if (vectors.size() != count) throw ContentError("a mesh's " + name + " does not match its positions");
    return vectors;
  }

  std::vector<Vec3> Points(const Attributes& from, const std::string& name) const {
    std::vector<Vec3> points;
    for (const Vec4& vector : Vectors(from, name, Vec4(0))) points.push_back(MirrorPoint(vector));
    return points;
  }

  std::vector<Color> Colors(const Vec4& tint) const {
    std::vector<Color> colors;
    for (const Vec4& linear : Vectors(primitive.attributes, "COLOR_0", Vec4(1))) {
      // Tint and vertex colours are both linear, so they are multiplied before the conversion: 0.5
      // * 0.5 = 0.25 is stored as about 0.54.
      colors.push_back(Color::FromVec4(glm::convertLinearToSRGB(linear * tint)));
    }
    return colors;
  }

  /// glTF measures from the top of a picture.
  std::vector<Vec4> Uvs(int channel) const {
    const std::string name = "TEXCOORD_" + std::to_string(channel);
    // Unlike other attributes, a missing channel stays empty, so `Join` can leave it out of the
    // mesh unless another primitive has it.
    if (!Has(name)) return {};
    std::vector<Vec4> uvs = Vectors(primitive.attributes, name, Vec4(0));
    // A V of 0.25 from the top becomes 0.75 from the bottom.
    for (Vec4& uv : uvs) uv = {uv.x, 1 - uv.y, 0, 0};
    return uvs;
  }

  std::vector<BoneWeights> Skin() const {
    const std::vector<Vec4> joints = Vectors(primitive.attributes, "JOINTS_0", Vec4(0));
    const std::vector<Vec4> weights = Vectors(primitive.attributes, "WEIGHTS_0", Vec4(0));
    std::vector<BoneWeights> skin(count);
    for (std::size_t i = 0; i < count; ++i) {
      for (int slot = 0; slot < 4; ++slot)
        skin[i].bones[slot] = static_cast<std::uint8_t>(std::clamp(joints[i][slot], 0.f, 255.f));
      // Scales the weights to a sum of 1: (0.5, 0.25, 0, 0) becomes (2/3, 1/3, 0, 0). Where they
      // are all zero the defaults of `BoneWeights` stay, and nothing is divided by 0.
      if (const float sum = glm::dot(weights[i], Vec4(1)); sum > 0) skin[i].weights = weights[i] / sum;
    }
    return skin;
  }

  /// glTF's front faces wind the other way.
  std::vector<std::uint32_t> Triangles() const {
    std::vector<std::uint32_t> indices;
    // Without indices the vertices are used in order, three to a triangle.
    if (primitive.indices < 0) {
      indices.resize(count);
      std::iota(indices.begin(), indices.end(), 0);
    } else {
      for (float index : file.ReadNumbers(primitive.indices, 1)) {
        if (index < 0 || index >= static_cast<float>(count)) throw ContentError("a triangle names a missing vertex");
        indices.push_back(static_cast<std::uint32_t>(index));
      }
    }
    // Swapping two corners turns the winding round: (0, 1, 2) becomes (0, 2, 1).
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) std::swap(indices[i + 1], indices[i + 2]);
    return indices;
  }

  const GltfFile& file;
  const tinygltf::Primitive& primitive;
  std::size_t count = 0;
};

/// Appends a part's per-vertex list; where only one side has it, the other's entries are the default.
template <class T>
void Join(std::vector<T>& whole, const std::vector<T>& part, std::size_t first, std::size_t total) {
  // A list that neither side has stays empty instead of being filled with defaults.
  if (whole.empty() && part.empty()) return;
  // The first resize pads for earlier parts without this list, the last one for a part without it.
  // With 4 vertices before and 3 in a part that has no UVs, a list of 4 grows to 7.
  whole.resize(first);
  whole.insert(whole.end(), part.begin(), part.end());
  whole.resize(total);
}

void Append(MeshData& mesh, const MeshData& part, std::size_t submesh) {
  // Taken before the vertices are joined, since every later list and index is placed by the old
  // vertex count.
  const std::size_t first = mesh.vertices.size();
  const auto join = [&](auto& whole, const auto& more) { Join(whole, more, first, first + part.vertices.size()); };
  join(mesh.vertices, part.vertices);
  join(mesh.normals, part.normals);
  join(mesh.colors, part.colors);
  join(mesh.skin, part.skin);
  for (int channel = 0; channel < MeshData::kUvChannels; ++channel) join(mesh.uvs[channel], part.uvs[channel]);
  // Shapes are matched by position: shape 0 of each primitive goes into shape 0 of the mesh.
  mesh.blendShapes.resize(std::max(mesh.blendShapes.size(), part.blendShapes.size()));
  for (std::size_t i = 0; i < part.blendShapes.size(); ++i) {
    join(mesh.blendShapes[i].vertices, part.blendShapes[i].vertices);
    join(mesh.blendShapes[i].normals, part.blendShapes[i].normals);
  }
  mesh.submeshes.resize(std::max(mesh.submeshes.size(), submesh + 1));
  // `Read` puts all of a part's triangles in submesh 0. After 4 earlier vertices, the part's index
  // 2 becomes 6.
  for (std::uint32_t index : part.submeshes[0]) mesh.submeshes[submesh].push_back(index + first);
}

/// Those of the skin that the first node to show the mesh uses.
std::vector<Mat4> BindPoses(const GltfFile& file, int mesh) {
  const auto user =
      std::ranges::find_if(file.nodes, [&](const auto& node) { return node.mesh == mesh && node.skin >= 0; });
  if (user == file.nodes.end()) return {};
  const tinygltf::Skin& skin = At(file.skins, user->skin);
  std::vector<Mat4> poses(skin.joints.size(), Mat4(1));
  // In glTF, a skin without matrices means identity for each joint.
  if (skin.inverseBindMatrices < 0) return poses;
  const std::vector<float> numbers = file.ReadNumbers(skin.inverseBindMatrices, 16);
  if (numbers.size() < 16 * poses.size()) throw ContentError("a skin has fewer matrices than joints");
  // glTF and glm both store matrices column by column, so the 16 numbers can be taken as they lie.
  for (std::size_t i = 0; i < poses.size(); ++i) poses[i] = MirrorMatrix(glm::make_mat4(&numbers[16 * i]));
  return poses;
}

void NameBlendShapes(MeshData& mesh, const tinygltf::Value& extras) {
  if (!extras.Has("targetNames")) return;
  const tinygltf::Value& names = extras.Get("targetNames");
  // Shapes beyond the list of names keep their empty name, and surplus names are ignored.
  for (std::size_t i = 0; i < std::min(names.ArrayLen(), mesh.blendShapes.size()); ++i) {
    mesh.blendShapes[i].name = names.Get(static_cast<int>(i)).Get<std::string>();
  }
}

/// Primitives that end up with the same material become one submesh.
GltfMesh ImportMesh(const GltfFile& file, int index, const std::vector<GltfSurface>& surfaces) {
  MeshData mesh;
  std::vector<std::string> keys;
  for (const tinygltf::Primitive& primitive : file.meshes[index].primitives) {
    // A primitive without a material gets the default surface: the key "lit" and a white tint.
    const GltfSurface surface = primitive.material < 0 ? GltfSurface() : At(surfaces, primitive.material);
    // `find` gives the list's length for a new key, which is the next submesh's index. The keys
    // lit, glass, lit give submeshes 0, 1, 0.
    const std::size_t submesh = std::ranges::find(keys, surface.materialKey) - keys.begin();
    if (submesh == keys.size()) keys.push_back(surface.materialKey);
    Append(mesh, PrimitiveReader(file, primitive).Read(surface.tint), submesh);
  }
  mesh.bindPoses = BindPoses(file, index);
  NameBlendShapes(mesh, file.meshes[index].extras);
  return {std::make_shared<Mesh>(std::move(mesh)), keys};
}

}  // namespace

std::vector<GltfMesh> ImportMeshes(const GltfFile& file, const std::vector<GltfSurface>& surfaces) {
  std::vector<GltfMesh> meshes;
  for (const std::string& name : UniqueNames(file.meshes, "Mesh")) {
    // The number of meshes so far is the index of the current one, as names and meshes share the
    // file's order.
    meshes.push_back(ImportMesh(file, static_cast<int>(meshes.size()), surfaces));
    meshes.back().mesh->name = name;
  }
  return meshes;
}

}  // namespace engine::internal
