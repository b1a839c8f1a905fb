#include "framework/framework_types.h"

#include "framework/modules/module_types.h"

namespace framework {

void RegisterFrameworkTypes(engine::Registry& registry) { RegisterModuleTypes(registry); }

}  // namespace framework
