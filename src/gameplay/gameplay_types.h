#pragma once

namespace engine {
class Registry;
}

namespace gameplay {

/// Adds this layer's types and start-up hooks, and no other layer's.
void RegisterGameplayTypes(engine::Registry& registry);

}  // namespace gameplay
