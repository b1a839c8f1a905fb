#pragma once

namespace engine {
class Registry;
}

namespace framework {

/// Adds this layer's types and start-up hooks, and no other layer's.
void RegisterFrameworkTypes(engine::Registry& registry);

}  // namespace framework
