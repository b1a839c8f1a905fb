#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace engine {
class ParticleSystem;
}

namespace gameplay {

/// The puff that bursts from a drill hole.
class DeathHoleParticleController final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void Play(engine::Color color);

 private:
  engine::Ref<engine::ParticleSystem> particle;
};

/// Makes those puffs. They are not pooled: each goes with the body part that it hangs on.
class DeathHoleParticleProvider final : public engine::Object {
 public:
  void PlayParticle(engine::Vec3 position, engine::Quat rotation, engine::Node* parent, engine::Color color) const;
};

}  // namespace gameplay
