/*
 * Declares the one call that registers the skin screens' component types.
 */
#pragma once

namespace engine {
class Registry;
}

namespace flow {

void RegisterSkinScreenTypes(engine::Registry& registry);

}  // namespace flow
