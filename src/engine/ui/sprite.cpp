/*
 * Turns a PNG into a sprite with a mipmapped texture and a border found by its key, and adds it to
 * the global `LoadedSprites`.
 */
#include "engine/ui/sprite.h"

#include "engine/assets/assets.h"
#include "engine/core/global.h"
#include "engine/render/texture.h"
#include "engine/ui/internal/sprite_atlas.h"

namespace engine {
namespace {

Insets FindBorder(const std::string& key) {
  Insets border;
  // Works from the outermost folder inwards, so the nearest file is read last. For the key
  // "ui/shop/panel" it looks up "shop/panel" in ui/borders.json, then "panel" in
  // ui/shop/borders.json. A key without a slash gets no lookup.
  for (auto slash = key.find('/'); slash != std::string::npos; slash = key.find('/', slash + 1)) {
    const auto file = Assets::ReadFile("textures", key.substr(0, slash) + "/borders", {".json"});
    if (!file) continue;
    Assets::ReadJsonFile(*file, [&, name = key.substr(slash + 1)](const Reader& in) {
      if (in.Has(name)) in.Member(name).Read(border);
    });
  }
  return border;
}

}  // namespace

Sprite::Sprite(std::shared_ptr<Texture> texture, const Insets& border) : texture(std::move(texture)), border(border) {}

std::shared_ptr<Asset> Sprite::Load(const ContentFile& file) {
  auto texture = std::make_shared<Texture>(Bitmap::Decode(file.bytes));
  texture->mipmaps = true;
  auto sprite = std::make_shared<Sprite>(std::move(texture), FindBorder(file.key));
  Global<internal::LoadedSprites>().Add(sprite);
  return sprite;
}

Vec2 Sprite::Size() const { return Vec2(texture->Width(), texture->Height()); }

}  // namespace engine
