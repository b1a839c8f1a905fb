/*
 * Declares the call that adds the UI types to a registry.
 */
#pragma once

namespace engine {

class Registry;

void RegisterUiTypes(Registry& registry);

}  // namespace engine
