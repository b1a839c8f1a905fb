#pragma once

#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace engine {
class ClipPlayer;
}

namespace art {

/// Drives its mesh renderer's own copy of a material that shows up to four colours in layers, and then their mix.
class ColorMixer : public engine::Component {
 public:
  static constexpr engine::PropertyId Color1ID = "_MixColor1";
  static constexpr engine::PropertyId Color2ID = "_MixColor2";
  static constexpr engine::PropertyId Color3ID = "_MixColor3";
  static constexpr engine::PropertyId Color4ID = "_MixColor4";
  static constexpr engine::PropertyId ColorCountID = "_MixColorCount";
  static constexpr engine::PropertyId ColorRatioID = "_MixColorRatio";
  static constexpr engine::PropertyId FinalColorID = "_MixFinalColor";

  void Describe(engine::Fields& fields) override;
  void OnFieldsChanged() override;

  void SetColors(engine::Color color1, engine::Color color2, engine::Color color3, engine::Color color4);
  /// `ratio` says how far up each layer reaches; the last colour in use always reaches the top.
  void SetVisualColorRatio(int colorCount, engine::Vec4 ratio);
  void SetFinalColor(engine::Color finalColor);
  /// Blends each further colour in use into the first, by its share in `ratio`, and makes that the final colour.
  engine::Color MixFinalColorFromRatio(engine::Vec3 ratio);

  void RunShine();
  void TransitionToFinalColor();

 private:
  void OnWake() override;
  engine::Material& MixMaterial() const;

  engine::Ref<engine::ClipPlayer> m_shineAnimation;
  std::shared_ptr<engine::Material> m_mixMaterial;
  // What the two clips animate, from 0 to 1: a glint's way across, and the fade from layers to the final colour.
  float shine = 0;
  float transition = 0;
};

}  // namespace art
