/*
 * Declares the one call that registers the framework's UI types.
 */
#pragma once

namespace engine {
class Registry;
}

namespace framework {

void RegisterUiTypes(engine::Registry& registry);

}  // namespace framework
