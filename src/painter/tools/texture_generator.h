#pragma once

#include <memory>
#include <string>

#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace painter {

enum class ColorMode { Solid, Gradient };
enum class GradientDirection { LeftToRight, RightToLeft, CenterToEdge, EdgeToCenter };

/// Makes a square texture of one colour, or of that colour fading to transparent black.
class TextureGenerator : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  std::shared_ptr<engine::Texture> Generate() const;

  /// Where a tool that calls `Generate` should put the picture. The game writes no such file.
  std::string savePath;

 private:
  float Strength(int x, int y) const;

  int textureSize = 0;
  engine::Color litColor;
  ColorMode colorMode = ColorMode::Solid;
  GradientDirection gradientDirection = GradientDirection::LeftToRight;
};

}  // namespace painter
