#pragma once

#include <optional>

#include "engine/render/mesh_renderer.h"
#include "painter/tools/texture_renderer.h"

namespace painter {

/// Shows a `TextureRenderer` on a mesh, for a control to stamp into and clear.
class TextureRendererTest : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  void Render() { tr.value().Render(tex, pos, scale, color); }
  void Clear() { tr.value().Clear(backgroundColor); }

  engine::Color color;
  engine::Vec2 pos;

 private:
  void OnWake() override;
  void OnDestroy() override;

  std::shared_ptr<TextureRendererProps> rendererProps;
  int resolution = 0;
  engine::Color backgroundColor;
  engine::Rect rect;
  std::shared_ptr<engine::Texture> tex;
  float scale = 0;
  engine::Ref<engine::MeshRenderer> renderer;
  std::optional<TextureRenderer> tr;
};

}  // namespace painter
