#include "gameplay/hitboxes/debris.h"

#include "engine/particles/particle_system.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/layers.h"

namespace gameplay::Debris {

using namespace engine;

void Scatter(const Pieces& pieces, float force, Vec3 position, float radius) {
  for (const Ref<Rigidbody>& piece : pieces) {
    piece->GetNode()->SetParent(nullptr);
    // On any other layer it would swallow touches that are meant for what is behind it.
    piece->GetNode()->SetLayer(LayerByName("IngnoreWeapon"));
    piece->SetKinematic(false);
    piece->collisionDetection = CollisionDetection::ContinuousDynamic;
    piece->AddExplosionForce(force, position, radius);
  }
}

void Destroy(const Pieces& pieces) {
  for (const Ref<Rigidbody>& piece : pieces) {
    if (piece) piece->GetNode()->Destroy();
  }
}

void PlayBreakEffect(ParticleSystem* effect, Vec3 position) {
  if (!effect || effect->IsPlaying()) return;
  effect->GetNode()->SetPosition(position);
  effect->Play();
}

}  // namespace gameplay::Debris
