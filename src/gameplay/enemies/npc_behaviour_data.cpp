/*
 * Lists by name the part of an enemy's state that content may preset. The waking position, the
 * base animation speed, the speeds and delays in force and the slot pointer are not in the list,
 * so it gives content no way to set them.
 */
#include "gameplay/enemies/npc_behaviour_data.h"

#include "engine/assets/fields.h"

namespace gameplay {

void NpcBehaviourData::Describe(engine::Fields& fields) {
  fields("idleDurationOnActivation", idleDurationOnActivation);
  fields("isMoving", isMoving);
  fields("isAttacking", isAttacking);
  fields("isAllowedToShoot", isAllowedToShoot);
  fields("canAttack", canAttack);
  fields("hasDealtDamage", hasDealtDamage);
  fields("meleeAttackDamagePoint", meleeAttackDamagePoint);
  fields("ignoreAttack", ignoreAttack);
  fields("isThrow", isThrow);
  fields("isHooked", isHooked);
  fields("isRagdollOn", isRagdollOn);
  fields("isGetDamage", isGetDamage);
  fields("canProcessBehaviour", canProcessBehaviour);
  fields("speedAnimationPercent", speedAnimationPercent);
  fields("isEventLevel", isEventLevel);
}

}  // namespace gameplay
