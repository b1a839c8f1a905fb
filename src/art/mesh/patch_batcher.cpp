/*
 * Groups the submeshes of one cell by material on construction, then has `Batch` make one
 * `PatchMaterialBatcher` per group. Those switch the sources off as they merge them; `Dispose`
 * destroys the merged objects and switches the sources back on.
 */
#include "art/mesh/patch_batcher.h"

#include <algorithm>

namespace art {

PatchBatcher::PatchBatcher(const std::vector<engine::MeshRenderer*>& sources, engine::Node* patchesRoot,
                           engine::Bounds bounds, std::string name)
    : name(std::move(name)), renderers(sources.begin(), sources.end()), transform(patchesRoot), bounds(bounds) {
  for (engine::MeshRenderer* source : sources) {
    // A submesh without a material, or a material without a submesh, is passed over: 3 materials
    // and 2 submeshes give 2 entries.
    const auto drawn = static_cast<int>(std::min(source->materials.size(), source->SharedMesh()->submeshes.size()));
    for (int submesh = 0; submesh < drawn; ++submesh) AddFilterData(source->materials[submesh], source, submesh);
  }
}

void PatchBatcher::AddFilterData(const std::shared_ptr<engine::Material>& material, engine::MeshRenderer* filter,
                                 int submeshIndex) {
  if (!material) return engine::LogError("{} has no material!", filter->GetNode()->name);
  // Materials match by pointer, not by content, so two equal copies make two groups. Groups stay
  // in the order in which their materials first appear.
  auto entry = std::ranges::find(materialMapping, material, &MaterialSources::material);
  if (entry == materialMapping.end()) entry = materialMapping.insert(entry, {material});
  entry->sources.push_back({filter, submeshIndex});
}

void PatchBatcher::Batch(const BatchSettings& settings) {
  for (const auto& [material, sources] : materialMapping) {
    materialPatches.emplace_back(transform, material).Batch(settings, sources, bounds.Center(), name);
  }
}

void PatchBatcher::Dispose() {
  // Without merged patches the sources are left as they are, so a second call does nothing.
  if (materialPatches.empty()) return;
  for (PatchMaterialBatcher& patch : std::exchange(materialPatches, {})) patch.Dispose();
  for (const auto& renderer : renderers) {
    // A source may have been destroyed since the constructor took it, in which case its reference
    // tests false.
    if (renderer) renderer->GetNode()->SetActive(true);
  }
}

}  // namespace art
