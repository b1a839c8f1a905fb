/*
 * Defines upgrades that are mostly numbers to be read later, with signals for what has to happen
 * at the moment of use. The slow motion merges its improvement on reading, so the order in which
 * the two are used does not matter to the result. Signals sent from `OnUsed` follow only a
 * successful `Use`, while the turret's is sent from `ForceUse` and so follows both ways of using
 * it.
 */
#include "gameplay/abilities/upgrade_abilities.h"

#include "engine/assets/fields.h"
#include "engine/core/format.h"
#include "engine/scene/template.h"
#include "gameplay/signals/game_signals.h"

namespace gameplay {

void IncreasePercentValueAbility::Describe(engine::Fields& fields) {
  AbilityAsset::Describe(fields);
  fields("increaseValuePercent", increaseValuePercent);
  fields("showUpgradeVfx", showUpgradeVfx);
}

std::string IncreasePercentValueAbility::GetDescription(std::string_view format) const {
  // Shows the step that one use adds, not the total so far.
  return engine::Format(format, increaseValuePercent);
}

void IncreasePercentValueAbility::OnUsed() {
  // One class serves several stats, so the type goes along to tell which was raised.
  if (showUpgradeVfx) TryFire(ShowUpgradeVFXSignal{abilityType});
}

void SpawnIncreaseChanceAbility::Describe(engine::Fields& fields) {
  AbilityAsset::Describe(fields);
  fields("increaseChancePercent", increaseChancePercent);
}

void ExplosionEnemyAbility::Describe(engine::Fields& fields) {
  AbilityAsset::Describe(fields);
  fields("explosionRadius", explosionRadius);
}

void ExplosionEnemyAbility::Init() {
  AbilityAsset::Init();
  // Replaces the type from the data, so a lookup by this type finds the asset however it was
  // filled in.
  abilityType = EAbilityType::ExplosiveEnemy;
}

void ImproveSlowmoAbility::Describe(engine::Fields& fields) {
  AbilityAsset::Describe(fields);
  fields("additiveDecreasePercent", additiveDecreasePercent);
}

void ImproveSlowmoAbility::Init() {
  AbilityAsset::Init();
  abilityType = EAbilityType::ImproveSlowmo;
}

void SlowmoAbility::Describe(engine::Fields& fields) {
  AbilityAsset::Describe(fields);
  fields("decreasePercent", decreasePercent);
}

void SlowmoAbility::Init() {
  AbilityAsset::Init();
  abilityType = EAbilityType::Slowmo;
}

float SlowmoAbility::Percent() const {
  // Keeps the remaining speed above 0 even when the two decreases add up to 1 or more.
  constexpr float kMaxDecrease = 0.9999f;
  const auto* improvement = FindActive<ImproveSlowmoAbility>(EAbilityType::ImproveSlowmo);
  const float decrease = decreasePercent + (improvement ? improvement->additiveDecreasePercent : 0);
  // Decreases of 0.5 and 0.2 leave 0.3 of the speed; 0.8 and 0.3 sum to 1.1, are cut to 0.9999 and
  // leave 0.0001. A negative sum counts as 0 and leaves full speed.
  return 1 - std::clamp(decrease, 0.0f, kMaxDecrease);
}

void TurretAbility::Describe(engine::Fields& fields) {
  AbilityAsset::Describe(fields);
  fields("turretTemplate", turretTemplate);
  fields("shootCooldown", shootCooldown);
  fields("bulletSpeed", bulletSpeed);
  fields("shootRadius", shootRadius);
}

void TurretAbility::ForceUse() {
  // Comes first, so the turret ability is already counted and active for whoever handles the
  // signal below.
  AbilityAsset::ForceUse();
  TryFire<AddTurretSignal>();
}

void ImproveTurretAbility::Describe(engine::Fields& fields) {
  AbilityAsset::Describe(fields);
  fields("increaseCooldownPercent", increaseCooldownPercent);
  fields("increaseRadiusPercent", increaseRadiusPercent);
}

// A forced use is counted but sends no such signal.
void ImproveTurretAbility::OnUsed() { TryFire<ImproveTurretSignal>(); }

}  // namespace gameplay
