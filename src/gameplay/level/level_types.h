/*
 * Declares the single call that enters the level types in a registry.
 */
#pragma once

namespace engine {
class Registry;
}

namespace gameplay {

void RegisterLevelTypes(engine::Registry& registry);

}  // namespace gameplay
