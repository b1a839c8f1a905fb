#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/color.h"

namespace engine {

class Graphics;
class Material;
class Mesh;
class RenderTexture;
class Texture;

/// Draws into render textures that are recorded once and replayed: by `Execute`, or every frame by a camera. It keeps
/// what it draws with alive, and uses the materials' values as they are when it runs. The commands are those of
/// `Graphics`.
class CommandBuffer {
 public:
  /// Where the clears and mesh draws recorded after it go. Recording one without a target throws.
  void SetRenderTarget(std::shared_ptr<RenderTexture> target) { this->target = std::move(target); }
  void ClearRenderTarget(Color color);
  void DrawMesh(std::shared_ptr<Mesh> mesh, const Mat4& matrix, std::shared_ptr<Material> material, int submesh = 0);
  void Blit(std::shared_ptr<Texture> source, std::shared_ptr<RenderTexture> destination,
            std::shared_ptr<Material> material = nullptr);

  void Execute() const;
  /// Forgets the commands and lets go of what they held.
  void Clear();

  std::string name;

 private:
  std::shared_ptr<RenderTexture> Target() const;

  std::shared_ptr<RenderTexture> target;
  std::vector<std::function<void(Graphics&)>> commands;
};

}  // namespace engine
