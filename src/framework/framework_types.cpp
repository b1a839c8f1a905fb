#include "framework/framework_types.h"

#include "engine/assets/registry.h"

namespace framework {

void RegisterFrameworkTypes(engine::Registry&) {}

}  // namespace framework
