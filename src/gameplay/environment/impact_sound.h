#pragma once

#include "engine/physics/collision.h"

namespace engine {
class AudioSource;
}

namespace gameplay {

/// Plays a sound when the body on its node lands or strikes something hard enough.
class ImpactSound : public engine::Component, public engine::ICollisionListener {
 public:
  void Describe(engine::Fields& fields) override;
  void OnCollisionEnter(const engine::Collision& collision) override;

 private:
  engine::Ref<engine::AudioSource> source;
  /// The least change of speed that is heard, in metres a second. Too low, and settling props rattle.
  float minSpeed = 3;
};

}  // namespace gameplay
