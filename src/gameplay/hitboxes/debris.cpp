/*
 * Frees rigid bodies from their parents, pushes them outwards and later destroys them, and plays
 * the effect that goes with a break.
 */
#include "gameplay/hitboxes/debris.h"

#include "engine/particles/particle_system.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/layers.h"

namespace gameplay::Debris {

using namespace engine;

void CutLoose(Rigidbody& piece) {
  piece.GetNode()->SetParent(nullptr);
  piece.GetNode()->SetLayer(LayerByName("Debris"));
  piece.SetKinematic(false);
  piece.collisionDetection = CollisionDetection::ContinuousDynamic;
}

void Scatter(const Pieces& pieces, float force, Vec3 position, float radius) {
  for (const Ref<Rigidbody>& piece : pieces) {
    // The piece has to stop being kinematic before it is pushed, since a kinematic body does not
    // respond to forces.
    CutLoose(*piece);
    piece->AddExplosionForce(force, position, radius);
  }
}

void Destroy(const Pieces& pieces) {
  for (const Ref<Rigidbody>& piece : pieces) {
    // An empty entry is skipped, so the list may outlive some of its pieces.
    if (piece) piece->GetNode()->Destroy();
  }
}

void PlayBreakEffect(ParticleSystem* effect, Vec3 position) {
  // Leaving before the move keeps an effect that is under way from jumping to the new position.
  if (!effect || effect->IsPlaying()) return;
  effect->GetNode()->SetPosition(position);
  effect->Play();
}

}  // namespace gameplay::Debris
