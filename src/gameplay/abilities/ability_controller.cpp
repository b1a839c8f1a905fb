/*
 * Answers questions about abilities by type, walking the container's list from the front on each
 * call. The controller caches nothing: uses and activation live in the assets, so a change there
 * shows in the next answer. The container must be bound before the controller is injected.
 */
#include "gameplay/abilities/ability_controller.h"

#include "engine/assets/fields.h"
#include "gameplay/abilities/upgrade_abilities.h"

namespace gameplay {

void AbilityContainer::Describe(engine::Fields& fields) { fields("abilities", abilities); }

void AbilityContainer::Inject(engine::Container& container) {
  // Hands each ability its dependencies. Entries must not be null, as the walks over this list
  // dereference them unchecked.
  for (const auto& ability : abilities) container.InjectInto(*ability);
}

void AbilityContainer::ResetAbilities() {
  for (const auto& ability : abilities) ability->ResetAbility();
}

void AbilityController::Inject(engine::Container& container) {
  abilityContainer = container.Resolve<AbilityContainer>();
}

AbilityAsset* AbilityController::Find(EAbilityType abilityType) const {
  for (const auto& ability : abilityContainer->abilities) {
    if (ability->abilityType == abilityType) return ability.get();
  }
  return nullptr;
}

bool AbilityController::IsAbilityActivated(EAbilityType abilityType) const {
  // A type that no ability has counts as not activated.
  const AbilityAsset* ability = Find(abilityType);
  return ability && ability->Activated();
}

float AbilityController::GetIncreasePercent(EAbilityType abilityType) const {
  const auto* ability = GetAbility<IncreasePercentValueAbility>(abilityType);
  // Activation need not be asked for: an unused ability has a count of 0 and so adds 0. At 5
  // percent and three uses this gives 0.15.
  return ability ? ability->GetIncreasePercent() : 0;
}

std::vector<std::shared_ptr<AbilityAsset>> AbilityController::GetAllAvailableAbilities(int iterationNumber) const {
  std::vector<std::shared_ptr<AbilityAsset>> available;
  for (const auto& ability : abilityContainer->abilities) {
    // The visit number is inclusive: a `showAfterIteration` of 2 passes from visit 2 on. The
    // result is a snapshot, so a later use can make an entry in it unavailable.
    if (ability->CanUse() && ability->showAfterIteration <= iterationNumber) available.push_back(ability);
  }
  return available;
}

}  // namespace gameplay
