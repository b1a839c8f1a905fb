#pragma once

#include <deque>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/ui/internal/atlas_page.h"
#include "engine/ui/ui_mesh.h"

namespace engine {
class Sprite;
}

namespace engine::internal {

/// Sprites loaded since the atlas last looked. Content loads while a loading screen is up, so packing what it loaded on
/// the next frame drawn keeps the copying and the page uploads there, and not on the frame in play where a picture
/// first shows.
class LoadedSprites {
 public:
  void Add(const std::shared_ptr<const Sprite>& sprite) { waiting.push_back(sprite); }
  std::vector<std::weak_ptr<const Sprite>> Take() { return std::exchange(waiting, {}); }

 private:
  std::vector<std::weak_ptr<const Sprite>> waiting;
};

/// Packs sprites as they are loaded, or else as they are first drawn, with their alpha multiplied in, so that a screen
/// shares one texture. Sprites made in code, and very large ones, are drawn from their own.
///
/// Its pages are twice as tall as wide where the device allows, which holds all of the game's interface: draws from
/// two pages in turn cannot be joined, and a screen whose pictures were spread over two cost a dozen more calls.
class SpriteAtlas {
 public:
  struct Place {
    std::shared_ptr<Texture> texture;
    Rect uv = kWholePicture;
    bool packed = false;
  };

  Place Find(const Sprite& sprite);
  /// Packs every sprite loaded since the last call that is still in use.
  void PackLoaded();
  /// For what needs no picture, but should not break the batch.
  const Texture& FirstPage() const { return *pages.front().texture; }

  SpriteAtlas();

 private:
  Place Pack(const Bitmap& picture);

  int pageHeight;
  std::deque<AtlasPage> pages;
  std::unordered_map<std::string, Place> places;
};

}  // namespace engine::internal
