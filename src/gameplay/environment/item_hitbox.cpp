/*
 * Keeps a hit zone's alive flag and collider in step.
 */
#include "gameplay/environment/item_hitbox.h"

#include "engine/physics/collider.h"

namespace gameplay {

void ItemHitbox::Describe(engine::Fields& fields) { fields("hitMaterialType", hitMaterialType); }

void ItemHitbox::MakeAlive(bool alive) {
  isAlive = alive;
  // Without a collider the flag still changes.
  if (auto* collider = GetNode()->Get<engine::Collider>()) collider->SetEnabled(alive);
}

}  // namespace gameplay
