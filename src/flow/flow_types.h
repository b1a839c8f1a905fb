#pragma once

namespace engine {
class Registry;
}

namespace flow {

/// Adds this layer's types and start-up hooks, and no other layer's.
void RegisterFlowTypes(engine::Registry& registry);

}  // namespace flow
