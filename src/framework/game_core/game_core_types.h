/*
 * Declares the one call that registers the game core's types.
 */
#pragma once

namespace engine {
class Registry;
}

namespace framework {

void RegisterGameCoreTypes(engine::Registry& registry);

}  // namespace framework
