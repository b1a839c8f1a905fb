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
/// Only large graphics get a call of their own, with a cheaper shader: a software renderer pays for every branch.
class CanvasBatch {
 public:
  CanvasBatch();

  /// `mesh` is in the space of a canvas, and `toWorld` is that canvas's pose.
  void Add(DrawList& list, const Graphic& graphic, const UiMesh& mesh, const Mat4& toWorld, const MaskPatch* mask);
  /// Packs the sprites loaded since the last frame drawn, before anything of this one is.
  void PackLoaded() { atlas.PackLoaded(); }

 private:
  /// What a material can paint, beside plain colour.
  struct Variant {
    auto operator<=>(const Variant&) const = default;

    bool pictures = true;
    bool letters = true;
    std::shared_ptr<Texture> mask;
  };

  const Material& MaterialFor(const Variant& variant);

  std::shared_ptr<Shader> shader;
  SpriteAtlas atlas;
  std::map<Variant, std::shared_ptr<Material>> materials;
  std::vector<DynamicVertex> vertices;
};

}  // namespace engine::internal
