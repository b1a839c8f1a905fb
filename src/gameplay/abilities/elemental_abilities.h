#pragma once

#include "gameplay/abilities/ability_asset.h"

// What the drill and the hook do to an enemy besides their damage. Radii are metres and times seconds; "percent"
// fields here are fractions. An improvement counts only while it is activated.
namespace gameplay {

class FreezeImproveAbility final : public AbilityAsset {
 public:
  void Describe(engine::Fields& fields) override;

  float AnimationSpeedPercent() const { return 1 - decreaseSpeedPercent; }

  float additiveRadiusPercent = 0;
  /// Takes the place of the freeze's own.
  float decreaseSpeedPercent = 0;
  float additiveTime = 0;

 private:
  void Init() override;
};

/// Slows the enemy and those around it for a while.
class FreezeAbility final : public AbilityAsset {
 public:
  void Describe(engine::Fields& fields) override;

  float Radius() const;
  /// The share of its speed that a frozen enemy keeps.
  float AnimationSpeedPercent() const;
  float Time() const;

  float radius = 0;
  float decreaseSpeedPercent = 0;
  float time = 0;

 private:
  void Init() override;
  const FreezeImproveAbility* Improvement() const;
};

/// Sets the enemy and those around it alight. With the type `ImproveFire` its numbers are what it adds to that.
class FireAbility final : public AbilityAsset {
 public:
  /// However much it is improved, burning hurts no more often than this.
  static constexpr float kMinDamageFrequency = 0.05f;

  void Describe(engine::Fields& fields) override;

  float Radius() const { return radius + Added(&FireAbility::radius); }
  float MainDamage() const { return mainDamage + Added(&FireAbility::mainDamage); }
  float RepeatingDamage() const { return repeatingDamage + Added(&FireAbility::repeatingDamage); }
  float TimeActiveDamage() const { return timeActiveDamage + Added(&FireAbility::timeActiveDamage); }
  /// The time between two burns.
  float DamageFrequency() const;

  float radius = 0;
  float mainDamage = 0;
  float repeatingDamage = 0;
  float timeActiveDamage = 0;
  float damageFrequency = 0;

 private:
  float Added(float FireAbility::* field) const;
};

/// Strikes the enemy and leaps on from it. With the type `ImproveLightning` its numbers are what it adds to that.
class LightningDamageAbility final : public AbilityAsset {
 public:
  void Describe(engine::Fields& fields) override;

  float lightningDamage = 5;
  float radius = 5;
};

}  // namespace gameplay
