/*
 * Turns the use of health abilities into signals, without touching the player directly. Healing, a
 * higher maximum and the extra life each send one signal from `OnUsed`. Vampirism instead
 * subscribes to deaths when used and keeps answering them until it is reset.
 */
#include "gameplay/abilities/health_abilities.h"

#include "engine/assets/fields.h"
#include "engine/core/format.h"
#include "gameplay/signals/game_signals.h"

namespace gameplay {

void AddHpAbility::Describe(engine::Fields& fields) {
  AbilityAsset::Describe(fields);
  fields("addHpCount", addHpCount);
}

std::string AddHpAbility::GetDescription(std::string_view format) const { return engine::Format(format, addHpCount); }

void AddHpAbility::OnUsed() { TryFire(AddHpToPlayerSignal{addHpCount}); }

void IncreaseMaxHpAbility::Describe(engine::Fields& fields) {
  AbilityAsset::Describe(fields);
  fields("addHpCount", addHpCount);
}

void IncreaseMaxHpAbility::Init() {
  AbilityAsset::Init();
  abilityType = EAbilityType::IncreaseMaxHp;
}

std::string IncreaseMaxHpAbility::GetDescription(std::string_view format) const {
  return engine::Format(format, addHpCount);
}

void IncreaseMaxHpAbility::OnUsed() { TryFire(IncreaseMaxHpSignal{addHpCount}); }

void ExtraLifeAbility::OnUsed() { TryFire<AddExtraLifeSignal>(); }

void DrillVampirismAbility::Describe(engine::Fields& fields) {
  AbilityAsset::Describe(fields);
  fields("increaseValuePercent", increaseValuePercent);
}

void DrillVampirismAbility::Init() {
  AbilityAsset::Init();
  // Fixed whatever the data says, so `canUseAmountTime` bounds how many subscriptions `Use` can
  // stack up.
  useType = UseType::Limited;
  abilityType = EAbilityType::DrillVampirism;
}

void DrillVampirismAbility::OnUsed() {
  // Each use adds a subscription, so the effect stacks: after two uses at 5 percent, one drill
  // kill sends two heals of 0.05. `ForceUse` alone does not come here and starts no healing.
  subscriptions.push_back(signalBus->Subscribe(this, &DrillVampirismAbility::OnDeathNpcSignal));
}

void DrillVampirismAbility::ResetAbility() {
  AbilityAsset::ResetAbility();
  // Ends all the stacked heals at once, so the next use starts again from a single one.
  for (engine::Subscription& subscription : subscriptions) subscription.Dispose();
  subscriptions.clear();
}

void DrillVampirismAbility::OnDeathNpcSignal(const DeathNpcSignal& signal) {
  // The field is in percent but the signal takes a fraction, so 5 is sent as 0.05. Deaths by other
  // hit types send nothing.
  if (signal.HitType == EHitType::Weapon) TryFire(AddPercentHpToPlayer{increaseValuePercent / 100, true});
}

}  // namespace gameplay
