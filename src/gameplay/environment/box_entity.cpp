/*
 * Breaks a living box on impact; Break comes before Hit for a throw and after it otherwise.
 */
#include "gameplay/environment/box_entity.h"

namespace gameplay {

void BoxEntity::OnCollisionEnter(const engine::Collision& collision) {
  if (!alive) return;
  if (CanExplodeByThrowing(collision)) {
    Break();
    Hit(collision);
  } else if (canExplode) {
    Hit(collision);
    Break();
  }
}

}  // namespace gameplay
