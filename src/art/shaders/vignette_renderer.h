#pragma once

#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace engine {
class Camera;
}

namespace art {

/// Draws a frame round the picture of the camera on its node. The frame is shaped for the aspect at the time it wakes.
class VignetteRenderer : public engine::Component {
 public:
  static constexpr engine::PropertyId MainTex = "_MainTex";
  static constexpr engine::PropertyId Ratio = "_Ratio";
  static constexpr engine::PropertyId Width = "_Width";
  static constexpr engine::PropertyId BlendSrc = "_BlendSrc";
  static constexpr engine::PropertyId BlendDst = "_BlendDst";
  static constexpr engine::PropertyId Transparency = "_Transparency";
  static constexpr engine::PropertyId Tint = "_Tint";
  static constexpr engine::PropertyId Vertical = "_Vertical";

  void Describe(engine::Fields& fields) override;

  /// As a share of half the picture's shorter side.
  void SetWidth(float value);
  /// 1 shows the frame in full; exactly 0 saves drawing it.
  void SetTransparency(float value);

 private:
  void OnWake() override;
  void CreateMaterial();

  std::shared_ptr<engine::Texture> texture;
  std::shared_ptr<engine::Shader> shader;
  engine::Color tint = engine::kClear;
  engine::BlendFactor blendSrc = engine::BlendFactor::SrcAlpha;
  engine::BlendFactor blendDst = engine::BlendFactor::OneMinusSrcAlpha;
  float transparency = 1;
  float width = 0;
  std::shared_ptr<engine::Material> material;
  engine::Ref<engine::Camera> camera;
  engine::Ref<engine::Node> root;
};

}  // namespace art
