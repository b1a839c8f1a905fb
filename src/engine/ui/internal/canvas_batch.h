#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/ui/graphic.h"
#include "engine/ui/internal/sprite_atlas.h"

namespace engine {
struct Shader;
}

namespace engine::internal {

/// One triangle of a mask, whose sprite fades what is drawn inside it.
struct MaskPatch {
  /// The mask's texture coordinates at a point of the canvas.
  Vec2 UvAt(Vec2 point) const;

  std::array<UiVertex, 3> corners;
  const Sprite* sprite = nullptr;
  bool inverted = false;
};

/// Turns meshes into draws for the canvas shader, chosen so that sprites, plain colour and text join one draw call.
class CanvasBatch {
 public:
  CanvasBatch();

  /// `mesh` is in the space of a canvas, and `toWorld` is that canvas's pose.
  void Add(DrawList& list, const Graphic& graphic, const UiMesh& mesh, const Mat4& toWorld, const MaskPatch* mask);

 private:
  const Material& MaterialFor(const std::shared_ptr<Texture>& maskTexture);

  std::shared_ptr<Shader> shader;
  SpriteAtlas atlas;
  std::map<std::shared_ptr<Texture>, std::shared_ptr<Material>> materials;
  std::vector<DynamicVertex> vertices;
};

}  // namespace engine::internal
