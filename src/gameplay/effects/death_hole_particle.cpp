#include "gameplay/effects/death_hole_particle.h"

#include "engine/assets/assets.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/template.h"

namespace gameplay {

using namespace engine;

void DeathHoleParticleController::Describe(Fields& fields) { fields("particle", particle); }

void DeathHoleParticleController::Play() {
  if (particle) particle->Play();
}

void DeathHoleParticleProvider::PlayParticle(Vec3 position, Quat rotation, Node* parent) const {
  const auto source = Assets::Find<Template>("Effects/DeathHoleParticleController");
  if (!source) return;
  Node* puff = Instantiate(*source, {position, rotation, parent});
  if (auto* controller = puff->Get<DeathHoleParticleController>()) controller->Play();
}

}  // namespace gameplay
