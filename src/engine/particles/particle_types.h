/*
 * Declares the registration of the particle components without including the registry.
 */
#pragma once

namespace engine {

class Registry;

void RegisterParticleTypes(Registry& registry);

}  // namespace engine
