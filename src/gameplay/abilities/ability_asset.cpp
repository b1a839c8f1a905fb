/*
 * Holds what the ability kinds share: their common data, the count of uses and the active flag.
 * `Use` asks `CanUse`, lets `ForceUse` count and announce the use, and then runs the kind's
 * `OnUsed`. `Inject` has to come first, since signals and lookups of other abilities both go
 * through what it stores.
 */
#include "gameplay/abilities/ability_asset.h"

#include "engine/assets/fields.h"
#include "engine/inject/container.h"
#include "engine/ui/sprite.h"
#include "gameplay/abilities/ability_controller.h"
#include "gameplay/signals/game_signals.h"

namespace gameplay {

void AbilityAsset::Describe(engine::Fields& fields) {
  fields("icon", icon);
  fields("backColor", backColor);
  fields("headerColor", headerColor);
  fields("costData", costData);
  fields("canUseAmountTime", canUseAmountTime);
  fields("useType", useType);
  fields("abilityType", abilityType);
  fields("parentAbilityType", parentAbilityType);
  fields("showAfterIteration", showAfterIteration);
  fields("title", title);
  fields("descriptionFormat", descriptionFormat);
  fields("level", level);
}

void AbilityAsset::Inject(engine::Container& container) {
  diContainer = &container;
  Init();
}

// Overrides call this first. Until it has run, `TryFire` silently sends nothing.
void AbilityAsset::Init() { signalBus = diContainer->Resolve<engine::SignalBus>(); }

void AbilityAsset::ForceUse() {
  // The state changes before the signal goes out, so a listener that asks during the signal
  // already finds the ability active.
  activated = true;
  ++usedTime;
  TryFire(AbilityActivatedSignal{abilityType});
}

bool AbilityAsset::Use() {
  if (!CanUse()) return false;
  ForceUse();
  OnUsed();
  return true;
}

void AbilityAsset::ResetAbility() {
  usedTime = 0;
  activated = false;
}

const AbilityAsset* AbilityAsset::FindActive(EAbilityType type) const {
  // Without injection there is no improvement to find, and callers fall back to the plain numbers.
  return diContainer ? diContainer->Resolve<AbilityController>()->GetActiveAbility(type) : nullptr;
}

bool AbilityAsset::CanUse() const {
  // With `canUseAmountTime` at 2, the counts 0 and 1 pass and 2 is refused; the default of 0
  // refuses every limited use. The comparison is not an equality because `ForceUse` can push the
  // count past the limit.
  if (useType == UseType::Limited && usedTime >= canUseAmountTime) return false;
  return !parentAbilityType || parentAbilityType->activated;
}

}  // namespace gameplay
