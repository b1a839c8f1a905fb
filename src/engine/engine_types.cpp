#include "engine/engine_types.h"

#include "engine/assets/registry.h"

namespace engine {

void RegisterEngineTypes(Registry&) {}

}  // namespace engine
