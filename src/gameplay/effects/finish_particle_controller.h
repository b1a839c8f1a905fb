#pragma once

#include "engine/scene/component.h"

namespace engine {
class ParticleSystem;
}

namespace framework {
class ILevelResult;
}

namespace gameplay {

/// Throws confetti when the level is won.
class FinishParticleController final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void Inject(engine::Container& container) override;

  /// Confetti that is still flying is left alone.
  void PlayParticle();

 private:
  void OnWake() override;

  engine::Ref<engine::ParticleSystem> confettyParticle;
  engine::Ref<framework::ILevelResult> levelResult;
};

}  // namespace gameplay
