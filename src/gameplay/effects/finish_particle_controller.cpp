/*
 * Ties the confetti to the completion of the level. `Inject` must run before `OnWake`, which adds
 * the handler to the event of the resolved level result.
 */
#include "gameplay/effects/finish_particle_controller.h"

#include "engine/inject/container.h"
#include "engine/particles/particle_system.h"
#include "framework/game_core/game_flow.h"

namespace gameplay {

using namespace engine;

void FinishParticleController::Describe(Fields& fields) { fields("confettyParticle", confettyParticle); }

void FinishParticleController::Inject(Container& container) {
  levelResult = container.Resolve<framework::ILevelResult>();
}

void FinishParticleController::OnWake() {
  levelResult->OnLevelCompleteEvent.Add(this, &FinishParticleController::PlayParticle);
}

void FinishParticleController::PlayParticle() {
  // The particle system is optional: without one the event is ignored.
  if (confettyParticle && !confettyParticle->IsPlaying()) confettyParticle->Play();
}

}  // namespace gameplay
