#pragma once

namespace engine {
class Registry;
}

namespace app {

/// Adds the types and start-up hooks of the whole game: every layer above the engine.
void RegisterAppTypes(engine::Registry& registry);

}  // namespace app
