/*
 * Creates the renderer on waking, shows its texture on the mesh's own material and maps the mesh's
 * UVs to the same rectangle, so stamps appear at their ground position.
 */
#include "painter/tools/texture_renderer_test.h"

#include "painter/tools/uv_rect_mapper.h"

namespace painter {

void TextureRendererTest::Describe(engine::Fields& fields) {
  fields("rendererProps", rendererProps);
  fields("resolution", resolution);
  fields("backgroundColor", backgroundColor);
  fields("rect", rect);
  fields("tex", tex);
  fields("color", color);
  fields("pos", pos);
  fields("scale", scale);
  fields("renderer", renderer);
}

void TextureRendererTest::OnWake() {
  // Comes first, because `Clear` uses `tr.value()`, which throws while the optional is empty.
  tr.emplace(rect, *engine::Ref<TextureRendererProps>(rendererProps), resolution);
  Clear();
  engine::Ref<engine::Material>(renderer->OwnMaterial())->SetMainTexture(tr->Texture());
  UVRectMapper::Map(*renderer->GetNode(), *engine::Ref<engine::Mesh>(renderer->OwnMesh()), rect);
}

void TextureRendererTest::OnDestroy() {
  // Empty if the component never woke.
  if (tr) tr->Dispose();
}

}  // namespace painter
