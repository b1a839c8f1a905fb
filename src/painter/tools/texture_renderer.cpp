/*
 * Keeps a picture and a copy of it on the GPU. Each stamp first refreshes the copy, then draws
 * through the stamp material, which has that copy bound for blending.
 */
#include "painter/tools/texture_renderer.h"

#include "engine/core/global.h"
#include "engine/render/graphics.h"

namespace painter {

TextureRenderer::TextureRenderer(engine::Rect rect, const TextureRendererProps& props, int size)
    : rt(std::make_shared<engine::RenderTexture>(size, size)),
      before(std::make_shared<engine::RenderTexture>(size, size)),
      material(props.BlitTexture),
      rect(rect) {
  material.SetTexture(BlendTex, before);
}

void TextureRenderer::Render(const std::shared_ptr<engine::Texture>& stamp, engine::Vec2 pos, float scale,
                             engine::Color color) {
  material.SetColor(ColorID, color);
  material.SetTexture(RenderTexture, stamp);
  // Offset and size as fractions of the rectangle. For one 10 wide and deep with its centre at (5,
  // 5), a stamp at (7.5, 5) with scale 2 gives (0.25, 0, 0.2, 0.2).
  material.SetVector(RenderTextureSt, engine::Vec4((pos - rect.Center()) / rect.size, scale / rect.size));
  auto& graphics = engine::Global<engine::Graphics>();
  // Must precede the stamp, or the blend would miss what was drawn since the last copy.
  graphics.Blit(rt.get(), *before);
  graphics.Blit(stamp.get(), *rt, &material);
}

void TextureRenderer::Clear(engine::Color color) { engine::Global<engine::Graphics>().Clear(*rt, color); }

void TextureRenderer::Dispose() {
  rt->Release();
  before->Release();
}

}  // namespace painter
