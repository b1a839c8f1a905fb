/*
 * Puts a coloured puff into the scene. The provider finds the template by its path, places a copy
 * under the given parent and leaves colour and playback to the copy's controller. If the template,
 * the controller or its particle system is missing, nothing plays.
 */
#include "gameplay/effects/death_hole_particle.h"

#include "engine/assets/assets.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/template.h"

namespace gameplay {

using namespace engine;

void DeathHoleParticleController::Describe(Fields& fields) { fields("particle", particle); }

void DeathHoleParticleController::Play(Color color) {
  if (!particle) return;
  // Set before playing, because a start colour applies to particles as they are born.
  particle->SetStartColor(color);
  particle->Play();
}

void DeathHoleParticleProvider::PlayParticle(Vec3 position, Quat rotation, Node* parent, Color color) const {
  const auto source = Assets::Find<Template>("Effects/DeathHoleParticleController");
  if (!source) return;
  Node* puff = Instantiate(*source, {position, rotation, parent});
  if (auto* controller = puff->Get<DeathHoleParticleController>()) controller->Play(color);
}

}  // namespace gameplay
