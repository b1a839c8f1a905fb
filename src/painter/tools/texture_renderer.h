#pragma once

#include <memory>

#include "engine/assets/fields.h"
#include "engine/render/material.h"

namespace painter {

struct TextureRendererProps : engine::Config {
  void Describe(engine::Fields& fields) override { fields("BlitTexture", BlitTexture); }

  /// The stamp shader.
  std::shared_ptr<engine::Shader> BlitTexture;
};

/// Stamps pictures into a texture that covers a rectangle of the ground: its x is the world's x, its y the world's z.
class TextureRenderer {
 public:
  static constexpr engine::PropertyId BlendTex = "_BlendTex";
  static constexpr engine::PropertyId RenderTexture = "_RenderTex";
  static constexpr engine::PropertyId RenderTextureSt = "_Texture_ST";
  static constexpr engine::PropertyId ColorID = "_Color";

  TextureRenderer(engine::Rect rect, const TextureRendererProps& props, int size);

  /// The stamp is centred on `pos` and `scale` metres wide.
  void Render(const std::shared_ptr<engine::Texture>& stamp, engine::Vec2 pos, float scale, engine::Color color);
  void Clear(engine::Color color);
  void Dispose();
  const std::shared_ptr<engine::RenderTexture>& Texture() const { return rt; }

 private:
  std::shared_ptr<engine::RenderTexture> rt;
  /// A shader cannot read the texture it draws into, so it blends with this copy.
  std::shared_ptr<engine::RenderTexture> before;
  engine::Material material;
  engine::Rect rect;
};

}  // namespace painter
