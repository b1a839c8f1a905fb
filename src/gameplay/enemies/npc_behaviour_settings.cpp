/*
 * Exposes the shared enemy tuning values by name. All seven fields of the class are in the list,
 * and a new one stays out of its reach until it is added here.
 */
#include "gameplay/enemies/npc_behaviour_settings.h"

#include "engine/assets/fields.h"

namespace gameplay {

void NpcBehaviourSettings::Describe(engine::Fields& fields) {
  fields("meleeAttackApproachDistance", meleeAttackApproachDistance);
  fields("bossIgnoreAttackDistance", bossIgnoreAttackDistance);
  fields("maxDistanceToSurface", maxDistanceToSurface);
  fields("animationSpeedWhenAttackStart", animationSpeedWhenAttackStart);
  fields("animationSpeedWhenAttackPoint", animationSpeedWhenAttackPoint);
  fields("eventShootDistance", eventShootDistance);
  fields("deathReward", deathReward);
}

}  // namespace gameplay
