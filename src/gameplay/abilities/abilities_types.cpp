/*
 * Makes the ability kinds known to the asset registry, together with the container that lists them
 * and the two installers that bind things for injection.
 */
#include "gameplay/abilities/abilities_types.h"

#include "engine/assets/registry.h"
#include "gameplay/abilities/ability_controller.h"
#include "gameplay/abilities/ability_installers.h"
#include "gameplay/abilities/elemental_abilities.h"
#include "gameplay/abilities/health_abilities.h"
#include "gameplay/abilities/upgrade_abilities.h"

namespace gameplay {

void RegisterAbilityTypes(engine::Registry& registry) {
  registry.Add<AbilityContainer, AbilitySettingsInstaller, TestAbilityInstaller>();
  registry.Add<AddHpAbility, IncreaseMaxHpAbility, ExtraLifeAbility, DrillVampirismAbility>();
  // Fire has no separate improvement class: its improvement is another `FireAbility` asset with a
  // different `abilityType`, so one entry covers both.
  registry.Add<FreezeAbility, FreezeImproveAbility, FireAbility, LightningDamageAbility>();
  registry.Add<IncreasePercentValueAbility, SpawnIncreaseChanceAbility, ExplosionEnemyAbility, SlowmoAbility,
               ImproveSlowmoAbility, TurretAbility, ImproveTurretAbility>();
}

}  // namespace gameplay
