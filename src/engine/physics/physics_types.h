/*
 * Declares the function that registers the physics types.
 */
#pragma once

namespace engine {

class Registry;

void RegisterPhysicsTypes(Registry& registry);

}  // namespace engine
