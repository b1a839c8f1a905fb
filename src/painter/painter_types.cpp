#include "painter/painter_types.h"

#include "engine/assets/registry.h"

namespace painter {

void RegisterPainterTypes(engine::Registry&) {}

}  // namespace painter
