/*
 * Declares the registration entry point, for which Registry is needed only by reference.
 */
#pragma once

namespace engine {

class Registry;

void RegisterRenderTypes(Registry& registry);

}  // namespace engine
