/*
 * Supplies the numbers of the freezing, fire and lightning abilities. The freeze and fire getters
 * look for an active improvement on each call and merge it into the result, leaving the stored
 * fields as they are. Resetting an improvement therefore takes effect at the next read.
 */
#include "gameplay/abilities/elemental_abilities.h"

#include "engine/assets/fields.h"

namespace gameplay {

void FreezeImproveAbility::Describe(engine::Fields& fields) {
  AbilityAsset::Describe(fields);
  fields("additiveRadiusPercent", additiveRadiusPercent);
  fields("decreaseSpeedPercent", decreaseSpeedPercent);
  fields("additiveTime", additiveTime);
}

void FreezeImproveAbility::Init() {
  AbilityAsset::Init();
  // Overwrites whatever type the asset's data gave, because `FreezeAbility::Improvement` searches
  // for exactly this one.
  abilityType = EAbilityType::ImproveFreezing;
}

void FreezeAbility::Describe(engine::Fields& fields) {
  AbilityAsset::Describe(fields);
  fields("radius", radius);
  fields("decreaseSpeedPercent", decreaseSpeedPercent);
  fields("time", time);
}

void FreezeAbility::Init() {
  AbilityAsset::Init();
  abilityType = EAbilityType::Freezing;
}

const FreezeImproveAbility* FreezeAbility::Improvement() const {
  return FindActive<FreezeImproveAbility>(EAbilityType::ImproveFreezing);
}

float FreezeAbility::Radius() const {
  const FreezeImproveAbility* improvement = Improvement();
  // The improvement is relative to the base: a radius of 2 with 0.5 added becomes 3.
  return improvement ? radius + radius * improvement->additiveRadiusPercent : radius;
}

float FreezeAbility::AnimationSpeedPercent() const {
  const FreezeImproveAbility* improvement = Improvement();
  // The improvement replaces the base slowdown instead of adding to it: with 0.5 here and 0.75
  // there, the enemy keeps 0.25 of its speed.
  return improvement ? improvement->AnimationSpeedPercent() : 1 - decreaseSpeedPercent;
}

float FreezeAbility::Time() const {
  const FreezeImproveAbility* improvement = Improvement();
  return improvement ? time + improvement->additiveTime : time;
}

void FireAbility::Describe(engine::Fields& fields) {
  AbilityAsset::Describe(fields);
  fields("radius", radius);
  fields("mainDamage", mainDamage);
  fields("repeatingDamage", repeatingDamage);
  fields("timeActiveDamage", timeActiveDamage);
  fields("damageFrequency", damageFrequency);
}

float FireAbility::DamageFrequency() const {
  // The improvement is subtracted, since a shorter interval burns more often. 0.5 less 0.2 gives
  // 0.3, while 0.1 less 0.2 is raised to 0.05, so the interval stays positive.
  return std::max(damageFrequency - Added(&FireAbility::damageFrequency), kMinDamageFrequency);
}

float FireAbility::Added(float FireAbility::* field) const {
  // The improvement is a `FireAbility` too. Without this check its own getters would find it
  // active and add its numbers to themselves.
  if (abilityType != EAbilityType::Fire) return 0;
  const auto* improvement = FindActive<FireAbility>(EAbilityType::ImproveFire);
  return improvement ? improvement->*field : 0;
}

void LightningDamageAbility::Describe(engine::Fields& fields) {
  AbilityAsset::Describe(fields);
  fields("lightningDamage", lightningDamage);
  fields("radius", radius);
}

}  // namespace gameplay
