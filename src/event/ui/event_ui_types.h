/*
 * Declares the one call that registers the event UI's component types.
 */
#pragma once

namespace engine {
class Registry;
}

namespace event {

void RegisterEventUiTypes(engine::Registry& registry);

}  // namespace event
