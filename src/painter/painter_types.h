#pragma once

namespace engine {
class Registry;
}

namespace painter {

/// Adds this layer's types and start-up hooks, and no other layer's.
void RegisterPainterTypes(engine::Registry& registry);

}  // namespace painter
