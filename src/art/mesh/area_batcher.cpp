/*
 * Gathers the renderers under one root, shares them out by position among the cells of a grid, and
 * lets one patch for each cell do the merging under a second root. The list of cells is thrown
 * away and rebuilt at each layout, while the merged renderers are listed only after a batch.
 */
#include "art/mesh/area_batcher.h"

#include <algorithm>

#include "engine/core/global.h"
#include "engine/render/debug_lines.h"

namespace art {

using engine::MeshRenderer;
using engine::Vec3;

void AreaBatcher::Describe(engine::Fields& fields) {
  fields("center", center);
  fields("boundingBox", boundingBox);
  fields("segmentCounts", segmentCounts);
  fields("settings", settings);
  fields("batchingRoot", batchingRoot);
  fields("patchesRoot", patchesRoot);
}

void AreaBatcher::OnContentRead() {
  if (!settings.IsValid()) throw engine::ContentError("the settings skip a channel of texture coordinates");
}

void AreaBatcher::SetMissingValues() {
  // Only counts that are all zero are replaced. A single zero among them leaves a grid without
  // cells.
  if (segmentCounts == glm::ivec3(0)) segmentCounts = glm::ivec3(1);
  if (!batchingRoot) batchingRoot = GetNode();
  if (patchesRoot) return;
  patchesRoot = engine::Node::Create("PatchesRoot", GetNode());
  patchesRoot->SetLayer(GetNode()->Layer());
}

void AreaBatcher::OnValidate() {
  // The roots must be set first, since the layout reads both.
  SetMissingValues();
  Init();
}

void AreaBatcher::OnDrawGizmos() {
  if (!batchingRoot) return;
  auto& lines = engine::Global<engine::DebugLines>();
  for (const PatchBatcher& patch : patches)
    lines.AddWireBox(patch.Bounds().Center(), patch.Bounds().Size(), engine::kBlue);
  lines.AddWireBox(BoxCenter(), boundingBox, engine::kWhite);
}

void AreaBatcher::Init() {
  std::vector<MeshRenderer*> sources = batchingRoot->GetAllInChildren<MeshRenderer>();
  std::erase_if(sources, [this](const MeshRenderer* source) {
    // The patches root may itself lie below the batching root, so renderers directly under it are
    // left out, or merged meshes would be merged again.
    return !source->IsEnabled() || !source->SharedMesh() || source->GetNode()->Parent() == patchesRoot;
  });

  patches.clear();
  const glm::ivec3 counts = glm::max(segmentCounts, 0);
  const Vec3 corner = BoxCenter() - boundingBox * 0.5f;
  for (int index = 0; index < counts.x * counts.y * counts.z; ++index) {
    // The index runs along X, then Y, then Z: in a grid of 2, 3, 2 index 9 is cell 1, 1, 1.
    const Vec3 cell(index % counts.x, index / counts.x % counts.y, index / (counts.x * counts.y));
    const Vec3 size = boundingBox / Vec3(counts);
    const engine::Bounds bounds{corner + size * cell, corner + size * (cell + 1.0f)};
    std::vector<MeshRenderer*> inside = sources;
    // The node's position decides, not the mesh's extent, so a mesh may stick out of its cell.
    std::erase_if(inside, [&](const MeshRenderer* source) { return !bounds.Contains(source->GetNode()->Position()); });
    patches.emplace_back(inside, patchesRoot, bounds, std::to_string(index));
  }
}

void AreaBatcher::Batch() {
  // This must come before the layout, which passes over sources that an earlier batch left
  // switched off.
  Dispose();
  Init();
  for (PatchBatcher& patch : patches) patch.Batch(settings);
  const auto made = patchesRoot->GetAllInChildren<MeshRenderer>();
  patchesFilters.assign(made.begin(), made.end());
}

void AreaBatcher::Dispose() {
  patchesFilters.clear();
  for (PatchBatcher& patch : patches) patch.Dispose();
  ManualDispose();
}

void AreaBatcher::ManualDispose() {
  SetMissingValues();
  for (engine::Node* patch : patchesRoot->Children()) patch->DestroyImmediate();
  // Switched-off nodes have to be asked for here, as they are the ones to bring back.
  for (MeshRenderer* source : batchingRoot->GetAllInChildren<MeshRenderer>(engine::Inactive::Include)) {
    source->GetNode()->SetActive(true);
  }
}

}  // namespace art
