#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace engine {
class ParticleSystem;
}

namespace gameplay {

/// One effect of the pool, in use from `Play` until it is deactivated. A looping one waits for its user to do that.
class EffectView final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  void Play();
  /// Clears its particles, but stays in use.
  void Stop();
  void Deactivate();
  void DeactivateWithDelay(float seconds);
  void SetColor(engine::Color color);

  bool IsActive = false;

 private:
  engine::Task DeactivateAfter(float seconds);

  engine::Ref<engine::ParticleSystem> pS;
  bool isLoop = false;
  /// In seconds.
  float destroyDelay = 1;
  bool autoDeactivate = true;
  std::vector<engine::Routine> waits;
};

}  // namespace gameplay
