/*
 * Breaks a living barrel through the inherited Hit, once canExplode is set or the throw test
 * accepts the collision.
 */
#include "gameplay/environment/base_barrel_entity.h"

namespace gameplay {

bool BaseBarrelEntity::BreaksOn(const engine::Collision& collision) const {
  return alive && (canExplode || CanExplodeByThrowing(collision));
}

void BaseBarrelEntity::OnCollisionEnter(const engine::Collision& collision) {
  if (BreaksOn(collision)) Hit(collision);
}

}  // namespace gameplay
