/*
 * Shows dust for reported floor hits, with separate pools for feet and for everything else.
 * `OnStart` subscribes on the bus that `Inject` stored, and each signal then ends in `Play`, which
 * reuses an idle particle system or copies the original.
 */
#include "gameplay/effects/floor_controller.h"

#include <algorithm>

#include "engine/inject/container.h"
#include "engine/particles/particle_system.h"

namespace gameplay {

using namespace engine;

void FloorController::Describe(Fields& fields) {
  fields("dustParent", dustParent);
  fields("dust", dust);
  fields("footDustParent", footDustParent);
  fields("footDustTemplate", footDustTemplate);
}

void FloorController::Inject(Container& container) { signalBus = container.Resolve<SignalBus>(); }

void FloorController::OnStart() { signalBus->Subscribe(this, &FloorController::PlayDustParticle); }

void FloorController::PlayDustParticle(const HitFloorSignal& signal) {
  if (signal.HitType == EFloorHitType::Foot) {
    PlayFootDustParticles(signal.HitPosition);
  } else {
    PlayOtherDustParticles(signal.HitPosition);
  }
}

void FloorController::Play(Pool& pool, const ParticleSystem& original, Node* parent, Vec3 position) {
  const auto idle = std::ranges::find_if(pool, [](const Ref<ParticleSystem>& effect) { return !effect->IsPlaying(); });
  // The rotation comes from `dust` for both pools, so foot dust needs that reference too.
  const Placement placement(position, dust->GetNode()->Rotation(), parent);
  // A copy is made only when all are playing: with three busy, the next hit adds a fourth.
  const Ref<ParticleSystem> effect = idle != pool.end() ? *idle : pool.emplace_back(Instantiate(original, placement));
  // A reused system still stands at its previous hit and has to be moved before it plays.
  effect->GetNode()->SetPosition(position);
  effect->Play();
}

}  // namespace gameplay
