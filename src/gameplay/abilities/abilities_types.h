/*
 * Declares the one call that adds the ability asset types to a registry.
 */
#pragma once

namespace engine {
class Registry;
}

namespace gameplay {

void RegisterAbilityTypes(engine::Registry& registry);

}  // namespace gameplay
