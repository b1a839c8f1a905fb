/*
 * Declares the single call that registers the waves event's types.
 */
#pragma once

namespace engine {
class Registry;
}

namespace event {

void RegisterWavesTypes(engine::Registry& registry);

}  // namespace event
