/*
 * Plays effects from one pool per kind, reusing an idle one before it makes another. Instances are
 * never removed, so a pool only grows.
 */
#include "gameplay/effects/vfx_controller.h"

#include <algorithm>

namespace gameplay {

using namespace engine;

void VfxData::Describe(Fields& fields) {
  fields("EffectView", EffectView);
  fields("Type", Type);
}

EffectView* VfxController::Play(VfxType type, Vec3 position) {
  EffectView* effect = Take(type);
  if (!effect) return nullptr;
  effect->GetNode()->SetPosition(position);
  effect->Play();
  return effect;
}

EffectView* VfxController::Take(VfxType type) {
  std::vector<Ref<EffectView>>& pool = particlesPool[type];
  // Idleness is read from the effect itself, so nothing has to be handed back to the pool.
  const auto idle = std::ranges::find_if(pool, [](const Ref<EffectView>& effect) { return !effect->IsActive; });
  if (idle != pool.end()) return *idle;
  const EffectView* original = GetParticleTemplate(type);
  return original ? pool.emplace_back(Instantiate(*original, GetNode())).Get() : nullptr;
}

const EffectView* VfxController::GetParticleTemplate(VfxType type) const {
  const auto found = std::ranges::find(vfxTemplates, type, &VfxData::Type);
  // The first entry of a kind decides: if its template is empty, a later entry isn't tried.
  return found != vfxTemplates.end() && found->EffectView ? &*found->EffectView : nullptr;
}

void VfxController::Clear() {
  for (const auto& [type, pool] : particlesPool) {
    for (const Ref<EffectView>& effect : pool) effect->Stop();
  }
}

}  // namespace gameplay
