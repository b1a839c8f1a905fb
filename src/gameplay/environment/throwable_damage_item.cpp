/*
 * Moves an item between loose, held, armed and spent. Catching it clears canExplode, a throw sets
 * it again, and Break ends both flags for good until something outside these methods revives it.
 */
#include "gameplay/environment/throwable_damage_item.h"

namespace gameplay {

void ThrowableDamageItem::OnWake() {
  BaseDamageItem::OnWake();
  rigidbody = GetNode()->Get<engine::Rigidbody>();
}

bool ThrowableDamageItem::Hooked(engine::Node* hookObject) {
  if (hooked || !alive) return false;
  canExplode = false;
  hooked = true;
  SetPhysicsState(false);
  GetNode()->SetParent(hookObject);
  return true;
}

void ThrowableDamageItem::UnHooked() {
  hooked = false;
  GetNode()->SetParent(nullptr);
  SetPhysicsState(true);
}

void ThrowableDamageItem::Throw(engine::Vec3 destination) {
  BaseDamageItem::Throw(destination);
  // Hooked switched physics off, so it has to be on again before the launch.
  SetPhysicsState(true);
  Launch(*targetRogidbody, destination, force);
  canExplode = true;
}

void ThrowableDamageItem::Hit(engine::Vec3, float, EHitType hitType, engine::Vec3) {
  // The hook hits whatever it lets go of, which would break every throw in the player's hand.
  if (alive && hitType != EHitType::OtherNpc) Break();
}

void ThrowableDamageItem::Break() {
  // Disarming first means a hit that arrives during the burst finds alive false and cannot break
  // it twice.
  Disarm();
  ExplodeParts();
}

void ThrowableDamageItem::Disarm() {
  alive = false;
  canExplode = false;
  SetPhysicsState(false);
}

}  // namespace gameplay
