/*
 * Lets weapon hits alone wear an obstacle down, and hands over to the derived Die when its health
 * is used up.
 */
#include "gameplay/environment/drillable_obstacle.h"

namespace gameplay {

void DrillableObstacle::Describe(engine::Fields& fields) {
  BaseDestroyableEntity::Describe(fields);
  fields("drillPoint", drillPoint);
  fields("hitMaterialType", hitMaterialType);
}

void DrillableObstacle::OnStart() {
  alive = true;
  currentHealth = health;
}

void DrillableObstacle::Hit(engine::Vec3, float damage, EHitType hitType, engine::Vec3) {
  if (hitType != EHitType::Weapon || !alive) return;
  currentHealth -= damage;
  ShowWear();
  if (currentHealth > 0) return;
  currentHealth = 0;
  // Die has to call SetAlive(false), because Hit tests that flag and not the health.
  Die();
}

}  // namespace gameplay
