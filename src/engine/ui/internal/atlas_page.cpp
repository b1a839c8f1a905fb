/*
 * Packs pictures into a texture from left to right on shelves stacked from the bottom up.
 */
#include "engine/ui/internal/atlas_page.h"

namespace engine::internal {

AtlasPage::AtlasPage(bool mipmaps, int height) : texture(std::make_shared<Texture>(kSize, height)), height(height) {
  texture->mipmaps = mipmaps;
}

// If there is no room, the page stays as it was. The padding is part of the picture: 66 pixels
// with a padding of 1 give coordinates for 64.
std::optional<Rect> AtlasPage::Add(const Bitmap& picture, int padding) {
  const Vec2i size(picture.width, picture.height);
  const std::optional<Vec2i> corner = Reserve(size);
  if (!corner) return std::nullopt;
  texture->Paste(picture, *corner);
  const Vec2 whole(kSize, height);
  return Rect{Vec2(*corner + padding) / whole, Vec2(size - 2 * padding) / whole};
}

std::optional<Vec2i> AtlasPage::Reserve(Vec2i size) {
  const auto suits = [&](const Shelf& shelf) {
    // The picture must fill two thirds of the height, so a shelf of 30 takes heights from 20 to
    // 30.
    return size.y <= shelf.height && size.y * 3 >= shelf.height * 2 && shelf.free.x + size.x <= kSize;
  };
  auto shelf = std::ranges::find_if(shelves, suits);
  if (shelf == shelves.end()) {
    const int top = shelves.empty() ? 0 : shelves.back().free.y + shelves.back().height;
    if (size.x > kSize || top + size.y > height) return std::nullopt;
    shelf = shelves.insert(shelf, {Vec2i(0, top), size.y});
  }
  return std::exchange(shelf->free, shelf->free + Vec2i(size.x, 0));
}

}  // namespace engine::internal
