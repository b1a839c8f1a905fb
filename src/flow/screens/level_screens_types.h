#pragma once

namespace engine {
class Registry;
}

namespace flow {

/// Adds the HUD, the room tracker, the defeat panel and the result screen.
void RegisterLevelScreensTypes(engine::Registry& registry);

}  // namespace flow
