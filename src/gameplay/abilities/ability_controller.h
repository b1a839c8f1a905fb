#pragma once

#include <vector>

#include "engine/inject/context.h"
#include "gameplay/abilities/ability_asset.h"

namespace gameplay {

/// Every ability of the game, in the order in which the shop and the lookups walk them. An ability that a skin carries
/// belongs here too, since this is what initialises it.
class AbilityContainer final : public engine::Config {
 public:
  void Describe(engine::Fields& fields) override;
  void Inject(engine::Container& container) override;

  void ResetAbilities();

  std::vector<std::shared_ptr<AbilityAsset>> abilities;
};

/// Finds abilities by type. Of several with one type only the first is ever found.
class AbilityController final : public engine::Object {
 public:
  void Inject(engine::Container& container) override;

  /// Null if there is none of that type, or it is not a `T`.
  template <class T = AbilityAsset>
  T* GetAbility(EAbilityType abilityType) const {
    return dynamic_cast<T*>(Find(abilityType));
  }
  /// The same, but null too while it has not been used.
  template <class T = AbilityAsset>
  T* GetActiveAbility(EAbilityType abilityType) const {
    return IsAbilityActivated(abilityType) ? GetAbility<T>(abilityType) : nullptr;
  }
  bool IsAbilityActivated(EAbilityType abilityType) const;
  /// What the `IncreasePercentValueAbility` of that type adds, as a fraction; 0 without one.
  float GetIncreasePercent(EAbilityType abilityType) const;

  /// What the shop may offer at that visit.
  std::vector<std::shared_ptr<AbilityAsset>> GetAllAvailableAbilities(int iterationNumber) const;
  void Reset() { abilityContainer->ResetAbilities(); }

 private:
  AbilityAsset* Find(EAbilityType abilityType) const;

  engine::Ref<AbilityContainer> abilityContainer;
};

}  // namespace gameplay
