#pragma once

#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace art {

/// A scene's shadow range, fog, colour grading and grayscale, pushed to every shader when it wakes. The values stay
/// until something pushes others.
class LightSettings : public engine::Component {
 public:
  static constexpr engine::PropertyId UseCustomSpecDir = "_UseCustomSpecDir";
  static constexpr engine::PropertyId SpecDir = "_SpecDir";
  static constexpr engine::PropertyId FogStartId = "_FogStart";
  static constexpr engine::PropertyId FogTopColorId = "_FogTopColor";
  static constexpr engine::PropertyId FogBottomColorId = "_FogBottomColor";
  static constexpr engine::PropertyId FogLengthId = "_FogLength";
  static constexpr engine::PropertyId LUTTextureId = "_ColorGrade_LUT";
  static constexpr engine::PropertyId LutColors = "_LutColors";
  static constexpr engine::PropertyId LutIntensity = "_LutIntensity";
  static constexpr engine::PropertyId ShadowDistance = "_ShadowDistance";
  static constexpr engine::PropertyId ShadowFalloffLength = "_ShadowFalloffLength";

  void Describe(engine::Fields& fields) override;
  void OnReset() override;
  void OnValidate() override { Apply(); }
  void OnDrawGizmos() override;

  void Apply();
  /// Highlights come from behind this node, when `useCustomSpecDir` is set.
  void UpdateSpecDir();
  static void SetKeywordEnabled(engine::PropertyId key, bool value);
  static void SetFogSettings(bool enabled, float start, float length);
  static void SetFogValues(float start, float length);
  static void SetGrayscale(bool enable, float progress);

 private:
  void OnWake() override { Apply(); }

  float shadowDistance = 15;
  float shadowFalloffLength = 1;
  bool useCustomSpecDir = false;
  bool screenSpaceFog = false;
  engine::Color fogTopColor = engine::kGray;
  engine::Color fogBottomColor = engine::kWhite;
  float fogStart = 0;
  float fogLength = 1;
  std::shared_ptr<engine::Material> skybox;
  /// A row of `lutColors` squares, each that many texels wide.
  std::shared_ptr<engine::Texture> lut;
  float lutIntensity = 1;
  int lutColors = 32;
  bool useGrayscale = false;
  float grayscaleProgress = 1;

  std::uint32_t pushedPose = 0;
};

}  // namespace art
