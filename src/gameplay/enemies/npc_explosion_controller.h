#pragma once

#include "engine/inject/lifecycle.h"
#include "engine/scene/layers.h"
#include "gameplay/signals/game_signals.h"

namespace engine {
class SignalBus;
}

namespace gameplay {

class AbilityController;
class SphereCasterController;
class VfxController;

/// Blows up thrown enemies on whatever they strike, while the explosive-enemy ability is active.
class NPCExplosionController final : public engine::Object, public engine::IInitializable {
 public:
  void Inject(engine::Container& container) override;
  void Initialize() override;

 private:
  void OnNpcTryExplosion(const NpcExplosionSignal& signal);

  engine::Ref<engine::SignalBus> signalBus;
  engine::Ref<AbilityController> abilityController;
  engine::Ref<SphereCasterController> sphereCasterController;
  engine::Ref<VfxController> vfxController;
  engine::LayerMask layerMask = engine::LayerMask::All();
};

}  // namespace gameplay
