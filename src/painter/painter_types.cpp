#include "painter/painter_types.h"

#include "engine/assets/registry.h"
#include "painter/model_drawer.h"

namespace painter {

void RegisterPainterTypes(engine::Registry& registry) { registry.Add<DrawShadersPack, ModelDrawer>(); }

}  // namespace painter
