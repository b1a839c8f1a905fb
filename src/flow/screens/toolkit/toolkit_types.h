/*
 * Declares the one call that registers the toolkit's types.
 */
#pragma once

namespace engine {
class Registry;
}

namespace flow {

void RegisterToolkitTypes(engine::Registry& registry);

}  // namespace flow
