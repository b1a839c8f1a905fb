/*
 * Runs a reusable prop through rest, carrying and flight. Hooked switches physics off and parents
 * the prop to the hook, UnHooked reverses both, and Throw launches it and opens a window in which
 * OnCollisionEnter deals damage. OnFrame closes that window. Throw leaves hooked set and contacts
 * are ignored while it is, so UnHooked has to run as well for a throw to hurt.
 */
#include "gameplay/environment/level_item.h"

#include <algorithm>

#include "engine/physics/rigidbody.h"
#include "gameplay/hitboxes/connecting_points.h"
#include "gameplay/level/triggerable.h"

namespace gameplay {

namespace {

constexpr float kLongestThrowSeconds = 2;

}  // namespace

void LevelItem::Describe(engine::Fields& fields) {
  BaseHookedEntity::Describe(fields);
  fields("damage", damage);
  fields("hitMaterialType", hitMaterialType);
  fields("force", force);
}

void LevelItem::OnWake() {
  targetRogidbody = GetNode()->Get<engine::Rigidbody>();
  if (targetRogidbody) targetRogidbody->Sleep();
  for (engine::Collider* collider : GetNode()->GetAll<engine::Collider>()) colliders.emplace_back(collider);
}

void LevelItem::OnStart() {
  // The other methods use the body unchecked, so a component without one must not live on.
  if (!targetRogidbody) return DestroyComponent();
  if (targetRogidbody->IsSleeping()) return;
  targetRogidbody->SetVelocity({});
  targetRogidbody->SetAngularVelocity({});
}

void LevelItem::OnFrame() {
  if (!isThrow) return;
  // The throw ends after two seconds or as soon as the body falls asleep, whichever is first.
  isThrow = engine::Time::Now() - throwTime < kLongestThrowSeconds && !targetRogidbody->IsSleeping();
}

void LevelItem::SetPhysicsState(bool status) {
  targetRogidbody->SetKinematic(!status);
  targetRogidbody->SetUseGravity(status);
  for (const auto& collider : colliders) {
    if (collider) collider->SetEnabled(status);
  }
}

bool LevelItem::Hooked(engine::Node* hookObject) {
  if (hooked) return false;
  isThrow = false;
  hooked = true;
  SetPhysicsState(false);
  GetNode()->SetParent(hookObject);
  return true;
}

void LevelItem::UnHooked() {
  hooked = false;
  GetNode()->SetParent(nullptr);
  // Let go without a throw, it falls, harmless, and can be caught again.
  SetPhysicsState(true);
}

void LevelItem::Throw(engine::Vec3 destination) {
  // Physics comes back before the launch, because a kinematic body does not respond to an impulse.
  SetPhysicsState(true);
  Launch(*targetRogidbody, destination, force);
  hitted.clear();
  isThrow = true;
  throwTime = engine::Time::Now();
}

engine::Node* LevelItem::GetConnectionPoint(engine::Vec3 hookPosition) const {
  if (connectingPoints) return connectingPoints->GetNearPoint(hookPosition);
  engine::LogWarning("Prop: {} don't have a connectingPoints", GetNode()->name);
  return GetNode();
}

void LevelItem::OnCollisionEnter(const engine::Collision& collision) {
  if (!isThrow || hooked || targetRogidbody->IsSleeping()) return;
  const engine::Node& other = *collision.other->GetNode();
  IHit* struck = other.Get<IHit>();
  if (!struck || !TryClaimHit(other)) return;
  const engine::Vec3 contact = collision.contacts[0].point;
  struck->Hit(contact, damage, EHitType::Environment, engine::Normalized(GetNode()->Position() - contact));
}

bool LevelItem::TryClaimHit(const engine::Node& struck) {
  // Hits are claimed by the nearest ITriggerable up the tree, so a prop touching an enemy's arm
  // and then its head deals 1000 once, not twice. Something with no such parent is hit on every
  // contact.
  ITriggerable* whole = struck.GetInParents<ITriggerable>();
  if (!whole) return true;
  if (std::ranges::find(hitted, whole, &engine::Ref<ITriggerable>::Get) != hitted.end()) return false;
  hitted.emplace_back(whole);
  return true;
}

}  // namespace gameplay
