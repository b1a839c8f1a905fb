/*
 * Declares the call that registers the animation types with a `Registry`.
 */
#pragma once

namespace engine {

class Registry;

void RegisterAnimationTypes(Registry& registry);

}  // namespace engine
