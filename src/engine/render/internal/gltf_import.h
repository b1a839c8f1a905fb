#pragma once

#include "engine/render/internal/gltf_file.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace engine {
class AnimationClip;
}

namespace engine::internal {

/// What a glTF material becomes.
struct GltfSurface {
  std::string materialKey = "lit";
  /// Set if no shared material will do; the key is then the model's to give.
  std::shared_ptr<Material> own = nullptr;
  /// Linear. It multiplies the vertex colours.
  Vec4 tint{1};
};

struct GltfMesh {
  std::shared_ptr<Mesh> mesh;
  /// One for each submesh.
  std::vector<std::string> materialKeys;
};

// The lists are in the file's order.
std::vector<GltfSurface> ImportSurfaces(const GltfFile& file);
std::vector<GltfMesh> ImportMeshes(const GltfFile& file, const std::vector<GltfSurface>& surfaces);
std::shared_ptr<AnimationClip> ImportClip(const GltfFile& file, const tinygltf::Animation& animation);
/// A node definition whose children are the top nodes of the file's scene. The meshes must have their keys.
Json ImportNodes(const GltfFile& file, const std::vector<GltfMesh>& meshes);

}  // namespace engine::internal
