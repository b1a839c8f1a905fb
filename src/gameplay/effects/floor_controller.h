#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "gameplay/signals/game_signals.h"

namespace engine {
class ParticleSystem;
class SignalBus;
}  // namespace engine

namespace gameplay {

/// Raises dust where the enemies' floor sensors report a step or a fall, from two pools that only grow.
class FloorController final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void Inject(engine::Container& container) override;

  void PlayDustParticle(const HitFloorSignal& signal);
  void PlayOtherDustParticles(engine::Vec3 position) { Play(dustParticles, *dust, dustParent, position); }
  void PlayFootDustParticles(engine::Vec3 position) {
    Play(footDustParticles, *footDustTemplate, footDustParent, position);
  }

 private:
  using Pool = std::vector<engine::Ref<engine::ParticleSystem>>;

  void OnStart() override;
  void Play(Pool& pool, const engine::ParticleSystem& original, engine::Node* parent, engine::Vec3 position);

  engine::Ref<engine::Node> dustParent;
  engine::Ref<engine::ParticleSystem> dust;
  Pool dustParticles;
  engine::Ref<engine::Node> footDustParent;
  engine::Ref<engine::ParticleSystem> footDustTemplate;
  Pool footDustParticles;
  engine::Ref<engine::SignalBus> signalBus;
};

}  // namespace gameplay
