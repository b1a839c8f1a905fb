#pragma once

#include "gameplay/environment/level_item.h"

namespace engine {
class ParticleSystem;
}

namespace gameplay {

class CameraAnimation;

/// A security camera that swivels until the claw tears it down, and is an ordinary prop from then on.
class CameraItem : public LevelItem {
 public:
  void Describe(engine::Fields& fields) override;
  bool Hooked(engine::Node* hookObject) override;

 private:
  engine::Ref<CameraAnimation> cameraAnimation;
  std::vector<engine::Ref<engine::ParticleSystem>> crashEffects;
};

}  // namespace gameplay
