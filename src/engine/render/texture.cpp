#include "engine/render/texture.h"

#include <stdexcept>

namespace engine {

Texture::Texture(Bitmap pixels) : size(pixels.width, pixels.height), pixels(std::move(pixels)) {}

Bitmap& Texture::EditPixels() {
  gpu.Clear();
  return pixels;
}

RenderTexture::RenderTexture(int width, int height, int depthBits, int antiAliasing)
    : Texture(Vec2i(width, height)), depthBits(depthBits), antiAliasing(antiAliasing) {
  if (width <= 0 || height <= 0) throw std::invalid_argument("a render texture needs a size above zero");
}

}  // namespace engine
