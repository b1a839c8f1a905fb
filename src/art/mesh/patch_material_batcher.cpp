/*
 * Fills a row of slots, where `filters[i]` is the scene object for the mesh being built in
 * `simpleMeshes[i]`. `Batch` sorts the sources by shadow settings and appends each to the last
 * slot, opening another when the settings differ or the vertices no longer fit. The engine meshes
 * are made at the end, once the slots have taken all they will. `Dispose` destroys the objects but
 * leaves the sources switched off, which `PatchBatcher` puts right.
 */
#include "art/mesh/patch_material_batcher.h"

#include <algorithm>
#include <tuple>

#include "art/mesh/mesh_batcher.h"

namespace art {
namespace {

/// Only sources that agree in this can share an object: a ceiling must not start to cast a shadow, nor a shadow's
/// stand-in be seen.
std::tuple<bool, bool, bool> ShadowsOf(const engine::Renderer& renderer) {
  return {renderer.castShadows, renderer.receiveShadows, renderer.shadowsOnly};
}

}  // namespace

// Forgets earlier objects without destroying them, so `Dispose` has to come first if there are
// any.
void PatchMaterialBatcher::Init(engine::Node* patchesRoot, std::shared_ptr<engine::Material> shared) {
  filters.clear();
  simpleMeshes.clear();
  parent = patchesRoot;
  material = std::move(shared);
}

void PatchMaterialBatcher::Batch(const BatchSettings& settings, std::span<const MeshFilterData> meshFilterDatas,
                                 engine::Vec3 pivot, const std::string& postfix) {
  const auto addSlot = [&] {
    const int index = static_cast<int>(filters.size());
    AddObject(index, pivot, postfix);
    AddCustomMesh(index, postfix);
  };
  // The loop below uses the last slot straight away, so one must exist even before the first
  // source.
  addSlot();
  std::vector<MeshFilterData> sources(meshFilterDatas.begin(), meshFilterDatas.end());
  // Puts sources with equal settings side by side. Settings in the order A B A B would open four
  // slots; sorted, they need two. The stable sort keeps the given order within a group.
  std::ranges::stable_sort(sources, {}, [](const MeshFilterData& data) { return ShadowsOf(*data.Filter); });
  for (const auto& [source, submesh] : sources) {
    // Even an empty slot would refuse such a mesh, and the retry loop below would open slots
    // without end.
    if (source->SharedMesh()->VertexCount() > MeshBatcher::kMaxVertices) {
      engine::LogError("{} has too many vertices to be batched", source->GetNode()->name);
      continue;
    }
    // An empty slot has no settings of its own yet and takes those of its first source. If the
    // slot holds 40000 vertices and the source brings 30000, `MeshBatcher::Batch` refuses once and
    // succeeds on the new slot.
    if (simpleMeshes.back().VCount() > 0 && ShadowsOf(*filters.back()) != ShadowsOf(*source)) addSlot();
    while (!MeshBatcher::Batch(settings, simpleMeshes.back(), *source, submesh, *filters.back()->GetNode())) addSlot();
    engine::Renderer& made = *filters.back();
    std::tie(made.castShadows, made.receiveShadows, made.shadowsOnly) = ShadowsOf(*source);
    source->GetNode()->SetActive(false);
  }
  for (std::size_t slot = 0; slot < filters.size(); ++slot) filters[slot]->SetSharedMesh(simpleMeshes[slot].ToMesh());
}

void PatchMaterialBatcher::Dispose() {
  for (const auto& filter : std::exchange(filters, {})) {
    // The node may already be gone, for instance along with its parent.
    if (filter) filter->GetNode()->DestroyImmediate();
  }
  simpleMeshes.clear();
}

void PatchMaterialBatcher::AddObject(int index, engine::Vec3 pivot, const std::string& postfix) {
  engine::Node* node = engine::Node::Create(PatchName(index, postfix), parent);
  node->SetLayer(parent->Layer());
  // `MeshBatcher::Batch` converts vertices into this node's space, so the node must be in place
  // before the first source is appended.
  node->SetLocalPosition(pivot);
  auto* renderer = node->Add<engine::MeshRenderer>();
  renderer->SetSharedMaterial(material);
  filters.emplace_back(renderer);
}

void PatchMaterialBatcher::AddCustomMesh(int index, const std::string& postfix) {
  simpleMeshes.emplace_back(PatchName(index, postfix));
}

std::string PatchMaterialBatcher::PatchName(int index, const std::string& postfix) const {
  // The index keeps the names of one batcher's slots apart. Postfix "a", material "Wall" and slot
  // 0 give "patch-a-Wall-0", for the node and its mesh alike.
  return fmt::format("patch-{0}-{1}-{2}", postfix, material->Name(), index);
}

}  // namespace art
