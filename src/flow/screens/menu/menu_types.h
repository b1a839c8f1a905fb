/*
 * Declares the call that registers the menu's and settings' types.
 */
#pragma once

namespace engine {
class Registry;
}

namespace flow {

void RegisterMenuTypes(engine::Registry& registry);

}  // namespace flow
