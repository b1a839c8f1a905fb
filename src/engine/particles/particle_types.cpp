/*
 * Registers the three particle components in one call, so that the caller needs none of their
 * headers.
 */
#include "engine/particles/particle_types.h"

#include "engine/assets/registry.h"
#include "engine/particles/canvas_particles.h"
#include "engine/particles/particle_system.h"
#include "engine/particles/trail.h"

namespace engine {

void RegisterParticleTypes(Registry& registry) { registry.Add<ParticleSystem, CanvasParticles, Trail>(); }

}  // namespace engine
