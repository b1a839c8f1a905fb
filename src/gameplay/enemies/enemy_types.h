#pragma once

namespace engine {
class Registry;
}

namespace gameplay {

/// Enemies, with their hitboxes, gear, bullets and effects.
void RegisterEnemyTypes(engine::Registry& registry);

}  // namespace gameplay
