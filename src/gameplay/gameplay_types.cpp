#include "gameplay/gameplay_types.h"

#include "engine/assets/registry.h"

namespace gameplay {

void RegisterGameplayTypes(engine::Registry&) {}

}  // namespace gameplay
