#pragma once

#include <string>
#include <vector>

#include "art/mesh/patch_material_batcher.h"

namespace art {

/// One cell of an `AreaBatcher`: its sources, sorted by material.
class PatchBatcher {
 public:
  PatchBatcher(const std::vector<engine::MeshRenderer*>& sources, engine::Node* patchesRoot, engine::Bounds bounds,
               std::string name);

  void Batch(const BatchSettings& settings);
  /// Removes what `Batch` made and switches the sources on again.
  void Dispose();
  /// In the world.
  const engine::Bounds& Bounds() const { return bounds; }

 private:
  struct MaterialSources {
    std::shared_ptr<engine::Material> material;
    std::vector<MeshFilterData> sources;
  };

  void AddFilterData(const std::shared_ptr<engine::Material>& material, engine::MeshRenderer* filter, int submeshIndex);

  std::string name;
  std::vector<engine::Ref<engine::MeshRenderer>> renderers;
  std::vector<MaterialSources> materialMapping;
  std::vector<PatchMaterialBatcher> materialPatches;
  engine::Ref<engine::Node> transform;
  engine::Bounds bounds;
};

}  // namespace art
