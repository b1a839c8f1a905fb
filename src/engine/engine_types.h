#pragma once

namespace engine {

class Registry;

/// Adds this layer's types and start-up hooks, and no other layer's.
void RegisterEngineTypes(Registry& registry);

}  // namespace engine
