#pragma once

#include <deque>
#include <string>
#include <unordered_map>

#include "engine/ui/internal/atlas_page.h"
#include "engine/ui/ui_mesh.h"

namespace engine {
class Sprite;
}

namespace engine::internal {

/// Packs sprites as they are first drawn, with their alpha multiplied in, so that a screen shares one texture. Sprites
/// made in code, and very large ones, are drawn from their own.
class SpriteAtlas {
 public:
  struct Place {
    std::shared_ptr<Texture> texture;
    Rect uv = kWholePicture;
    bool packed = false;
  };

  Place Find(const Sprite& sprite);
  /// For what needs no picture, but should not break the batch.
  const Texture& FirstPage() const { return *pages.front().texture; }

  SpriteAtlas() { pages.emplace_back(true); }

 private:
  Place Pack(const Bitmap& picture);

  std::deque<AtlasPage> pages;
  std::unordered_map<std::string, Place> places;
};

}  // namespace engine::internal
