/*
 * Turns the particles of the system on the same node into quads of a canvas mesh, with no
 * transform of their positions.
 */
#include "engine/particles/canvas_particles.h"

#include "engine/particles/particle_system.h"
#include "engine/render/texture.h"

namespace engine {

void CanvasParticles::Describe(Fields& fields) {
  Graphic::Describe(fields);
  fields("texture", texture);
}

void CanvasParticles::PopulateMesh(UiMesh& mesh) const {
  const auto* system = GetNode()->Get<ParticleSystem>();
  if (!system) return;
  for (const Particle& particle : system->Particles()) {
    // Fixed axes stand in for the camera's, so each quad lies flat in the canvas's plane.
    const ParticleQuad quad = particle.Quad(system->settings, kRight, kUp);
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    for (std::size_t i = 0; i < quad.corners.size(); ++i) {
      mesh.vertices.push_back({Vec2(quad.corners[i]), quad.color * color, quad.uvs[i]});
    }
    mesh.AddFan(first);
  }
}

}  // namespace engine
