#pragma once

#include "engine/ui/graphic.h"
#include "engine/ui/sprite.h"

namespace engine {

enum class FillMethod { Horizontal, Vertical, Radial };

/// Shows a sprite, or a block of colour without one. A sprite with borders is nine-sliced, and its corners shrink
/// evenly when the rectangle is too small for them, so a pill stays a pill.
class Image : public Graphic {
 public:
  void Describe(Fields& fields) override;
  void PopulateMesh(UiMesh& mesh) const override;
  GraphicSource Source() const override { return {.sprite = sprite.get()}; }

  /// Makes the rectangle as large as the sprite.
  void SetNativeSize();

  std::shared_ptr<Sprite> sprite;
  bool preserveAspect = false;
  /// Scales the corners of a nine-sliced sprite.
  float borderScale = 1;

  /// How much of it shows, from 0 to 1: from the left, from the bottom, or clockwise from `fillOrigin`.
  float fillAmount = 1;
  FillMethod fillMethod = FillMethod::Horizontal;
  bool fillReversed = false;
  /// In degrees clockwise from the top.
  float fillOrigin = 0;

 private:
  Rect DrawnRect() const;
  void AddSlices(UiMesh& mesh, const Rect& rect) const;
  void CutToFill(UiMesh& mesh, const Rect& rect) const;
};

/// Shows a texture that is no sprite, such as a camera's render texture; without one it shows nothing.
class RawImage : public Graphic {
 public:
  void Describe(Fields& fields) override;
  void PopulateMesh(UiMesh& mesh) const override;
  GraphicSource Source() const override { return {.texture = texture.get()}; }

  std::shared_ptr<Texture> texture;
  Rect uvRect = kWholePicture;
};

}  // namespace engine
