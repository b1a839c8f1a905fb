/*
 * Declares the single call that registers the weapon types.
 */
#pragma once

namespace engine {
class Registry;
}

namespace gameplay {

void RegisterWeaponTypes(engine::Registry& registry);

}  // namespace gameplay
