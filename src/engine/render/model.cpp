/*
 * Imports a glTF file in the order in which its pieces need each other: surfaces, meshes, clips,
 * then the node tree as JSON. Each part is listed under its name and given a key of its own.
 */
#include "engine/render/model.h"

#include <nlohmann/json.hpp>

#include "engine/animation/animation_clip.h"
#include "engine/assets/registry.h"
#include "engine/render/internal/gltf_import.h"

namespace engine {

using namespace internal;

Model::Model(const ContentFile& file) {
  const GltfFile gltf(file.bytes);
  const auto add = [&](auto& parts, const std::string& name, const auto& asset) {
    parts.all.emplace_back(name, asset);
    return asset->assetKey = file.key + '#' + name;
  };

  std::vector<GltfSurface> surfaces = ImportSurfaces(gltf);
  for (GltfSurface& surface : surfaces) {
    // The keys must be in place before `ImportMeshes` is handed the surfaces. A surface without a
    // material of its own keeps the key it came with.
    if (surface.own) surface.materialKey = add(materials, surface.own->name, surface.own);
  }
  std::vector<GltfMesh> imported = ImportMeshes(gltf, surfaces);
  for (const GltfMesh& entry : imported) add(meshes, entry.mesh->name, entry.mesh);
  const std::vector<std::string> clipNames = UniqueNames(gltf.animations, "Clip");
  for (std::size_t i = 0; i < clipNames.size(); ++i) add(clips, clipNames[i], ImportClip(gltf, gltf.animations[i]));
  definition = std::make_shared<Json>(ImportNodes(gltf, imported));
}

}  // namespace engine
