#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "gameplay/util/utils.h"

namespace engine {
class ParticleSystem;
class SkinnedMeshRenderer;
}  // namespace engine

// How obstacles show the damage they have taken. A fraction is the share of health that is left, from 0 to 1.
namespace gameplay {

/// One look of a door or a wall.
struct BrokenLayer {
  void Describe(engine::Fields& fields);

  engine::Ref<engine::Node> targetObject;
  /// The fractions, rounded to tenths, at which it is shown.
  Range healthPercent;
};

/// Never below 0, so the last look does not depend on how hard the last blow was.
float HealthFraction(float currentHealth, float health);
/// Shows exactly the layers that go with the fraction.
void ShowLayers(const std::vector<BrokenLayer>& layers, float fraction);
/// Bends the model's first blend shape, if there is a model: not at all when whole, fully at no health.
void Dent(engine::SkinnedMeshRenderer* renderer, float fraction);
/// Plays the effect, if there is one and it is idle.
void PlayIfIdle(engine::ParticleSystem* effect);

}  // namespace gameplay
