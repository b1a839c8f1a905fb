/*
 * Holds a texture's pixels and tracks what the device must be sent again: EditPixels drops the
 * whole cached copy, while Paste only widens the range of stale rows.
 */
#include "engine/render/texture.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

// The size is declared before the pixels, so it is read from the argument before the move empties
// it.
Texture::Texture(Bitmap pixels) : size(pixels.width, pixels.height), pixels(std::move(pixels)) {}

Bitmap& Texture::EditPixels() {
  gpu.Clear();
  return pixels;
}

void Texture::Paste(const Bitmap& part, Vec2i corner) {
  const Vec2i end = corner + Vec2i(part.width, part.height);
  if (corner.x < 0 || corner.y < 0 || end.x > pixels.width || end.y > pixels.height) {
    throw std::out_of_range("pasting outside a texture");
  }
  for (int y = 0; y < part.height; ++y) {
    std::copy_n(part.bytes.begin() + 4 * y * part.width, 4 * part.width,
                pixels.bytes.begin() + 4 * ((corner.y + y) * pixels.width + corner.x));
  }
  // The end row is exclusive, and 0 there means that nothing is stale. Rows 2 to 5 joined with a
  // paste over 4 to 8 give 2 to 8.
  staleRows = {staleRows.y > 0 ? std::min(staleRows.x, corner.y) : corner.y, std::max(staleRows.y, end.y)};
}

RenderTexture::RenderTexture(int width, int height, int depthBits, int antiAliasing)
    : Texture(Vec2i(width, height)), depthBits(depthBits), antiAliasing(antiAliasing) {
  if (width <= 0 || height <= 0) throw std::invalid_argument("a render texture needs a size above zero");
}

}  // namespace engine
