#pragma once

namespace engine {
class Registry;
}

namespace event {

/// Adds this layer's types and start-up hooks, and no other layer's.
void RegisterEventTypes(engine::Registry& registry);

}  // namespace event
