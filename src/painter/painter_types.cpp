/*
 * Registers the painter's types in three groups: drawing, texture tools and samples.
 * `TextureRendererProps` goes in beside `TextureRendererTest`, which holds one; `TextureRenderer`
 * is a plain class and is not registered.
 */
#include "painter/painter_types.h"

#include "engine/assets/registry.h"
#include "painter/model_drawer.h"
#include "painter/samples/animate_material_parameter.h"
#include "painter/samples/brush_handler.h"
#include "painter/samples/ray_handler.h"
#include "painter/tools/texture_generator.h"
#include "painter/tools/texture_renderer_test.h"

namespace painter {

void RegisterPainterTypes(engine::Registry& registry) {
  registry.Add<DrawShadersPack, ModelDrawer>();
  registry.Add<TextureRendererProps, TextureRendererTest, TextureGenerator>();
  registry.Add<BrushHandler, RayHandler, AnimateMaterialParameter>();
}

}  // namespace painter
