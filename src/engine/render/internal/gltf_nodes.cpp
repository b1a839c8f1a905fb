/*
 * Writes the node tree of the file's scene as JSON definitions, each with a pose, a name and,
 * where there is a mesh, a renderer. `TreeReader` first collects the far copies from all nodes,
 * then `ReadAll` and `Read` call each other down the tree, leaving those copies out and handing
 * their meshes to the nodes they stand in for. Only after that walk can `CheckFarCopiesTaken` tell
 * which copies found no taker. Renderers refer to meshes by asset key, so the keys must be set
 * beforehand.
 */
#include <algorithm>
#include <glm/gtc/type_ptr.hpp>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <ranges>
#include <set>

#include "engine/render/internal/gltf_import.h"
#include "engine/render/matrices.h"

namespace engine::internal {
namespace {

// Bounds the recursion, so that a long chain of nodes cannot exhaust the stack.
constexpr int kMaxDepth = 100;

Json ToJson(const Vec3& v) { return {v.x, v.y, v.z}; }
Json ToJson(const Vec4& v) { return {v.x, v.y, v.z, v.w}; }

// The lengths of the first three columns are the scale. A rotation cannot mirror, so a mirrored
// matrix has its flip put on X; the turn is taken from the Y and Z columns, which that leaves
// alone. With columns (-2, 0, 0), (0, 1, 0), (0, 0, 1), the scale is (-2, 1, 1).
Json PoseOfMatrix(const Mat4& matrix) {
  const Vec3 scale(glm::length(matrix[0]) * (IsMirrored(matrix) ? -1 : 1), glm::length(matrix[1]),
                   glm::length(matrix[2]));
  const Quat turn = LookRotation(matrix[2], matrix[1]);
  return {{"position", ToJson(Vec3(matrix[3]))},
          {"rotation", ToJson(Vec4(turn.x, turn.y, turn.z, turn.w))},
          {"scale", ToJson(scale)}};
}

Json PoseOf(const tinygltf::Node& node) {
  // A full matrix takes precedence over the separate fields.
  if (node.matrix.size() == 16) return PoseOfMatrix(MirrorMatrix(glm::make_mat4(node.matrix.data())));
  // Empty lists fall back to no offset, no turn and a scale of 1. Scale needs no mirroring, as a
  // flip of X before and after cancels out along each axis.
  return {{"position", ToJson(MirrorPoint(ToVector(node.translation, Vec4(0))))},
          {"rotation", ToJson(MirrorRotation(ToVector(node.rotation, Vec4(0, 0, 0, 1))))},
          {"scale", ToJson(Vec3(ToVector(node.scale, Vec4(1))))}};
}

/// Modelling tools write a custom property that is on or off either as a boolean or as a number; null if it is absent
/// or neither.
std::optional<bool> Switch(const tinygltf::Value& extras, const std::string& name) {
  if (!extras.Has(name)) return std::nullopt;
  const tinygltf::Value& value = extras.Get(name);
  if (value.IsBool()) return value.Get<bool>();
  if (value.IsNumber()) return value.GetNumberAsDouble() != 0;
  return std::nullopt;
}

/// The name in a custom text property; empty if it is absent or not a text.
std::string Text(const tinygltf::Value& extras, const std::string& name) {
  if (!extras.Has(name) || !extras.Get(name).IsString()) return {};
  return extras.Get(name).Get<std::string>();
}

class TreeReader {
 public:
  /// A node with a mesh whose "farCopyOf" names another node is no node of its own: its mesh becomes the far mesh of
  /// that node's skinned renderer, and must have its materials and bones.
  TreeReader(const GltfFile& file, const std::vector<GltfMesh>& meshes) : file(file), meshes(meshes) {
    // Done before any node is read, as a copy may come after its original in the file.
    for (std::size_t index = 0; index < file.nodes.size(); ++index) {
      const tinygltf::Node& node = file.nodes[index];
      const std::string near = Text(node.extras, "farCopyOf");
      // Without a mesh the property has no effect, and the node is read like any other.
      if (node.mesh < 0 || near.empty()) continue;
      if (!node.children.empty()) throw ContentError("the far copy of \"" + near + "\" has children");
      if (!farCopies.emplace(near, FarCopy{static_cast<int>(index), node.mesh, node.skin}).second) {
        throw ContentError("\"" + near + "\" has two far copies");
      }
    }
  }

  /// Throws for a far copy that no node took.
  void CheckFarCopiesTaken() const {
    for (const auto& name : farCopies | std::views::keys) {
      if (!farCopiesTaken.contains(name)) throw ContentError("\"" + name + "\" has a far copy but no mesh");
    }
  }

  Json ReadAll(const std::vector<int>& indices, int depth) {
    Json definitions = Json::array();
    for (int index : indices) {
      if (!IsFarCopy(index)) definitions.push_back(Read(index, depth));
    }
    return definitions;
  }

 private:
  Json Read(int index, int depth) {
    // `seen` lasts for the whole walk, so both a loop and a node with two parents are caught.
    if (!seen.insert(index).second || depth > kMaxDepth) throw ContentError("the nodes do not form a tree");
    const tinygltf::Node& node = At(file.nodes, index);
    Json definition = PoseOf(node);
    // `At` has checked the index above, and there is one name per node.
    definition["name"] = file.nodeNames[index];
    if (node.mesh >= 0) definition["components"] = RendererOf(node, file.nodeNames[index]);
    if (!node.children.empty()) definition["children"] = ReadAll(node.children, depth + 1);
    return definition;
  }

  Json RendererOf(const tinygltf::Node& node, const std::string& nodeName) {
    const auto& [mesh, materialKeys] = At(meshes, node.mesh);
    Json fields = {{"mesh", mesh->assetKey}, {"materials", materialKeys}};
    for (const char* name : {"castShadows", "shadowsOnly"}) {
      // An absent switch writes no field, which is not the same as writing false.
      if (const auto on = Switch(node.extras, name)) fields[name] = *on;
    }
    // Looked up by the node's unique name, not its raw one: a node called "a/b" is found as "a_b".
    const auto far = farCopies.find(nodeName);
    // Blend shapes alone are enough for a skinned renderer, which then has no bones.
    if (node.skin < 0 && mesh->blendShapes.empty()) {
      if (far != farCopies.end()) throw ContentError("\"" + nodeName + "\" has a far copy but is not skinned");
      return {{"MeshRenderer", fields}};
    }
    if (far != farCopies.end()) {
      const GltfMesh& farMesh = At(meshes, far->second.mesh);
      // The order counts too, since each key belongs to the submesh at the same position.
      if (farMesh.materialKeys != materialKeys) {
        throw ContentError("\"" + nodeName + "\" has a far copy with other materials");
      }
      // Compares the joints rather than the skins, so two skins pass if they list the same nodes
      // in the same order.
      if (JointsOf(far->second.skin) != JointsOf(node.skin)) {
        throw ContentError("\"" + nodeName + "\" has a far copy on other bones");
      }
      fields["farMesh"] = farMesh.mesh->assetKey;
      farCopiesTaken.insert(nodeName);
    }
    if (node.skin >= 0) {
      // Keeps the skin's joint order, which the vertices' bone indices and the bind poses also
      // follow.
      for (int joint : At(file.skins, node.skin).joints) fields["bones"].push_back(At(file.nodeNames, joint));
    }
    // glTF weights of 0 to 1 become percentages, so 0.5 is written as 50.
    for (double weight : file.meshes[node.mesh].weights) fields["blendShapeWeights"].push_back(weight * 100);
    return {{"SkinnedMeshRenderer", fields}};
  }

  struct FarCopy {
    int node = 0;
    int mesh = 0;
    int skin = -1;
  };

  bool IsFarCopy(int index) const {
    return std::ranges::any_of(farCopies | std::views::values, [&](const FarCopy& copy) { return copy.node == index; });
  }

  /// None for no skin.
  std::vector<int> JointsOf(int skin) const { return skin < 0 ? std::vector<int>() : At(file.skins, skin).joints; }

  const GltfFile& file;
  const std::vector<GltfMesh>& meshes;
  std::set<int> seen;
  /// By the name of the node that each stands in for.
  std::map<std::string, FarCopy> farCopies;
  std::set<std::string> farCopiesTaken;
};

}  // namespace

Json ImportNodes(const GltfFile& file, const std::vector<GltfMesh>& meshes) {
  if (file.scenes.empty()) return Json::object();
  // The default scene is negative when the file names none; the first one is then used.
  const tinygltf::Scene& scene = At(file.scenes, std::max(file.defaultScene, 0));
  TreeReader reader(file, meshes);
  Json children = reader.ReadAll(scene.nodes, 0);
  reader.CheckFarCopiesTaken();
  return {{"children", std::move(children)}};
}

}  // namespace engine::internal
