#include "engine/engine_types.h"

#include "engine/assets/registry.h"
#include "engine/platform/platform_types.h"

namespace engine {

void RegisterEngineTypes(Registry& registry) { RegisterPlatformTypes(registry); }

}  // namespace engine
