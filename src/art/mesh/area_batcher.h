#pragma once

#include <vector>

#include "art/mesh/patch_batcher.h"

namespace art {

/// Merges static scenery: it cuts a box into a grid and joins the meshes that stand in each cell, by material. The
/// sources' nodes are switched off, so whatever else they carry, colliders above all, belongs on other nodes.
class AreaBatcher : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void OnContentRead() override;
  /// Fills in the roots and the counts where they are not set, and lays out the cells.
  void OnValidate() override;
  void OnDrawGizmos() override;

  /// Lays out the cells over the sources that are active now.
  void Init();
  /// Undoes any earlier batch first.
  void Batch();
  void Dispose();
  /// Like `Dispose`, but goes by the hierarchy, so it also undoes a batch that the cells no longer know.
  void ManualDispose();

  const std::vector<engine::Ref<engine::MeshRenderer>>& Patches() const { return patchesFilters; }
  bool Batched() const { return !patchesFilters.empty(); }

 private:
  void SetMissingValues();
  engine::Vec3 BoxCenter() const { return batchingRoot->Position() + center; }

  engine::Vec3 center;
  engine::Vec3 boundingBox;
  glm::ivec3 segmentCounts;
  BatchSettings settings;
  engine::Ref<engine::Node> batchingRoot;
  engine::Ref<engine::Node> patchesRoot;
  std::vector<engine::Ref<engine::MeshRenderer>> patchesFilters;
  std::vector<PatchBatcher> patches;
};

}  // namespace art
