/*
 * Filters collisions by strength before playing the source.
 */
#include "gameplay/environment/impact_sound.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/rigidbody.h"

namespace gameplay {

void ImpactSound::Describe(engine::Fields& fields) {
  fields("source", source);
  fields("minSpeed", minSpeed);
}

void ImpactSound::OnCollisionEnter(const engine::Collision& collision) {
  const engine::Rigidbody* body = collision.own->AttachedBody();
  // Impulse over mass is the change of speed: at minSpeed 3, a 2 kg body needs 6 newton seconds.
  if (body && !source->IsPlaying() && glm::length(collision.impulse) >= minSpeed * body->Mass()) source->Play();
}

}  // namespace gameplay
