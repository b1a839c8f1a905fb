#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/render/texture.h"

namespace engine::internal {

/// A texture `kSize` wide that pictures are packed into, on shelves. Room is only ever given back all at once.
class AtlasPage {
 public:
  static constexpr int kSize = 2048;

  explicit AtlasPage(bool mipmaps, int height = kSize);

  /// Copies the picture in and says where it lies, in texture coordinates, less `padding` pixels all round.
  std::optional<Rect> Add(const Bitmap& picture, int padding);
  void Clear() { shelves.clear(); }

  const std::shared_ptr<Texture> texture;

 private:
  struct Shelf {
    Vec2i free;
    int height = 0;
  };

  std::optional<Vec2i> Reserve(Vec2i size);

  std::vector<Shelf> shelves;
  int height;
};

}  // namespace engine::internal
