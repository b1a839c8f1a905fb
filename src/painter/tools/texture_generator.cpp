/*
 * Fills a square bitmap pixel by pixel with the lit colour times a strength from 0 to 1, then
 * wraps it in a texture.
 */
#include "painter/tools/texture_generator.h"

namespace painter {

void TextureGenerator::Describe(engine::Fields& fields) {
  fields("textureSize", textureSize);
  fields("litColor", litColor);
  fields("colorMode", colorMode);
  fields("gradientDirection", gradientDirection);
  fields("savePath", savePath);
}

std::shared_ptr<engine::Texture> TextureGenerator::Generate() const {
  engine::Bitmap pixels(textureSize, textureSize);
  for (int y = 0; y < textureSize; ++y) {
    for (int x = 0; x < textureSize; ++x) pixels.SetPixel(x, y, litColor * Strength(x, y));
  }
  return std::make_shared<engine::Texture>(std::move(pixels));
}

float TextureGenerator::Strength(int x, int y) const {
  if (colorMode == ColorMode::Solid) return 1;
  const auto size = static_cast<float>(textureSize);
  const engine::Vec2 texel(x, y);
  // Distance from the middle in half-widths. At size 4, texel (1, 2) is 1 away and gives 0.5;
  // corner (0, 0) is about 2.83 away, gives 1.41 and is clamped to 1.
  const float outwards = engine::Clamp01(glm::length(texel - size / 2) / (size / 2));
  switch (gradientDirection) {
    // At size 4 the columns give 1, 0.75, 0.5 and 0.25; the opposite direction mirrors them, so
    // neither reaches 0.
    case GradientDirection::LeftToRight: return (size - texel.x) / size;
    case GradientDirection::RightToLeft: return (texel.x + 1) / size;
    case GradientDirection::CenterToEdge: return 1 - outwards;
    case GradientDirection::EdgeToCenter: return outwards;
  }
  return 1;
}

}  // namespace painter
