/*
 * Declares the one call that registers the flow's state classes.
 */
#pragma once

namespace engine {
class Registry;
}

namespace flow {

void RegisterStateTypes(engine::Registry& registry);

}  // namespace flow
