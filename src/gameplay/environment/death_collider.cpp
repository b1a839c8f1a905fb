/*
 * Searches upwards from the collider that entered for an enemy, and ignores anything else.
 */
#include "gameplay/environment/death_collider.h"

#include "gameplay/enemies/hostile_npc.h"

namespace gameplay {

void DeathCollider::OnTriggerEnter(engine::Collider& other) {
  if (auto* enemy = other.GetNode()->GetInParents<HostileNPC>()) enemy->KillByDeadZone();
}

}  // namespace gameplay
