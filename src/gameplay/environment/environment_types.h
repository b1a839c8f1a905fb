/*
 * Declares the environment step of RegisterGameplayTypes, which passes its registry on.
 */
#pragma once

namespace engine {
class Registry;
}

namespace gameplay {

void RegisterEnvironmentTypes(engine::Registry& registry);

}  // namespace gameplay
