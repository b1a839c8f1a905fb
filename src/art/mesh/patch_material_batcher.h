#pragma once

#include <span>
#include <string>
#include <vector>

#include "art/mesh/batch_settings.h"
#include "art/mesh/simple_mesh.h"

namespace art {

/// Merges what one cell draws with one material, into as few objects as the vertex limit and the sources' shadow
/// settings allow.
class PatchMaterialBatcher {
 public:
  PatchMaterialBatcher(engine::Node* parent, std::shared_ptr<engine::Material> material) {
    Init(parent, std::move(material));
  }

  void Init(engine::Node* parent, std::shared_ptr<engine::Material> material);
  /// Switches off every source that it has merged. One too large for any object is reported and stays on.
  void Batch(const BatchSettings& settings, std::span<const MeshFilterData> meshFilterDatas, engine::Vec3 pivot,
             const std::string& postfix);
  void Dispose();

 private:
  void AddObject(int index, engine::Vec3 pivot, const std::string& postfix);
  void AddCustomMesh(int index, const std::string& postfix);
  std::string PatchName(int index, const std::string& postfix) const;

  std::vector<engine::Ref<engine::MeshRenderer>> filters;
  std::vector<SimpleMesh> simpleMeshes;
  engine::Ref<engine::Node> parent;
  std::shared_ptr<engine::Material> material;
};

}  // namespace art
