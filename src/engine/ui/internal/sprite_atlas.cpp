#include "engine/ui/internal/sprite_atlas.h"

#include <algorithm>

#include "engine/core/global.h"
#include "engine/render/graphics.h"
#include "engine/ui/sprite.h"

namespace engine::internal {
namespace {

constexpr float kLargestSide = 1024;
/// Keeps neighbours out of a sprite that is drawn at down to an eighth of its size.
constexpr int kPadding = 8;

/// The picture with its alpha multiplied in and its edges drawn out into the padding.
Bitmap Prepare(const Bitmap& picture) {
  Bitmap padded(picture.width + 2 * kPadding, picture.height + 2 * kPadding);
  std::uint8_t* to = padded.bytes.data();
  for (int y = -kPadding; y < picture.height + kPadding; ++y) {
    const std::uint8_t* row = &picture.bytes[4 * std::clamp(y, 0, picture.height - 1) * picture.width];
    for (int x = -kPadding; x < picture.width + kPadding; ++x) {
      const std::uint8_t* from = row + 4 * std::clamp(x, 0, picture.width - 1);
      for (int channel = 0; channel < 3; ++channel) *to++ = from[channel] * from[3] / 255;
      *to++ = from[3];
    }
  }
  return padded;
}

}  // namespace

SpriteAtlas::SpriteAtlas()
    : pageHeight(std::clamp(Global<Graphics>().MaxTextureSize(), AtlasPage::kSize, 2 * AtlasPage::kSize)) {
  pages.emplace_back(true, pageHeight);
}

SpriteAtlas::Place SpriteAtlas::Find(const Sprite& sprite) {
  if (sprite.assetKey.empty() || std::max(sprite.Size().x, sprite.Size().y) > kLargestSide) return {sprite.texture};
  Place& place = places[sprite.assetKey];
  if (!place.packed) place = Pack(Prepare(sprite.texture->Pixels()));
  return place;
}

void SpriteAtlas::PackLoaded() {
  auto* loaded = FindGlobal<LoadedSprites>();
  if (!loaded) return;
  // In the order loaded, which keeps the pictures of one screen together.
  for (const std::weak_ptr<const Sprite>& waiting : loaded->Take()) {
    if (const std::shared_ptr<const Sprite> sprite = waiting.lock()) Find(*sprite);
  }
  for (const AtlasPage& page : pages) {
    if (page.texture->staleRows.y > 0) Global<Graphics>().Upload(*page.texture);
  }
}

SpriteAtlas::Place SpriteAtlas::Pack(const Bitmap& picture) {
  for (std::size_t i = 0;; ++i) {
    if (i == pages.size()) pages.emplace_back(true, pageHeight);
    if (const std::optional<Rect> uv = pages[i].Add(picture, kPadding)) return {pages[i].texture, *uv, true};
  }
}

}  // namespace engine::internal
