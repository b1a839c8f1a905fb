/*
 * Turns health into a fraction and the fraction into visible damage, for doors and walls alike.
 */
#include "gameplay/environment/wear.h"

#include <algorithm>
#include <cmath>

#include "engine/particles/particle_system.h"
#include "engine/render/skinned_mesh_renderer.h"

namespace gameplay {

void BrokenLayer::Describe(engine::Fields& fields) {
  fields("targetObject", targetObject);
  fields("healthPercent", healthPercent);
}

float HealthFraction(float currentHealth, float health) {
  // A health of 0 or less gives 0 instead of a division by zero, and -20 of 100 also gives 0.
  return health > 0 ? std::max(currentHealth / health, 0.0f) : 0;
}

void ShowLayers(const std::vector<BrokenLayer>& layers, float fraction) {
  // Halves go to the even tenth.
  const auto rounded = static_cast<float>(std::nearbyint(fraction * 10.0) / 10);
  // A fraction of 0.25 is matched as 0.2 and 0.75 as 0.8. Layers with overlapping ranges show
  // together.
  for (const BrokenLayer& layer : layers) layer.targetObject->SetActive(layer.healthPercent.InRange(rounded));
}

void Dent(engine::SkinnedMeshRenderer* renderer, float fraction) {
  if (renderer) renderer->SetBlendShapeWeight(0, (1 - fraction) * 100);
}

void PlayIfIdle(engine::ParticleSystem* effect) {
  if (effect && !effect->IsPlaying()) effect->Play();
}

}  // namespace gameplay
