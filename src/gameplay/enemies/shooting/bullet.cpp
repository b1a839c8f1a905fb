/*
 * Keeps the state of one pooled projectile through its flights and turns contacts, drill hits and
 * hook actions into events, which ShootController answers. A use begins with Activate, which makes
 * the bullet whole and deaf to collisions, and ends with Deactivate, which switches its node off
 * for the next use. In between, the hook may hold it and throw it. Tweens come in two groups:
 * those on the node carry the launch and the flight, those tagged with the bullet itself carry the
 * delayed collision switch.
 */
#include "gameplay/enemies/shooting/bullet.h"

#include <algorithm>

#include "engine/particles/trail.h"
#include "engine/physics/rigidbody.h"
#include "engine/tween/tweens.h"
#include "framework/core/extensions/layers.h"
#include "gameplay/hitboxes/connecting_points.h"
#include "gameplay/level/triggerable.h"

namespace gameplay {

using namespace engine;

namespace {
constexpr float kBreakRadius = 1.5f;
}

void Bullet::Describe(Fields& fields) {
  fields("rg", rg);
  fields("bulletName", bulletName);
  fields("explosionPower", explosionPower);
  fields("radius", radius);
  fields("speed", speed);
  fields("speedMoveBack", speedMoveBack);
  fields("collider", collider);
  fields("hitMaterialType", hitMaterialType);
  fields("explosionInsteadHook", explosionInsteadHook);
  fields("bulletView", bulletView);
  fields("partsRoot", partsRoot);
  fields("bulletParts", bulletParts);
  fields("partsExplossionForce", partsExplossionForce);
  fields("connectionPoint", connectionPoint);
  fields("trailRenderer", trailRenderer);
  fields("isBoss", isBoss);
  fields("damage", damage);
  fields("hitBoxOwner", hitBoxOwner);
}

// The poses are recorded before the pieces are first scattered, in the order of bulletParts, since
// Reassemble pairs the two lists by index.
void Bullet::OnWake() {
  for (const Ref<Rigidbody>& part : bulletParts) {
    const Node& node = *part->GetNode();
    partsDefaultPoses.push_back({node.LocalPosition(), node.LocalRotation(), node.LocalScale()});
  }
  Reassemble();
}

void Bullet::Reassemble() {
  for (std::size_t i = 0; i < partsDefaultPoses.size(); ++i) {
    Rigidbody& part = *bulletParts[i];
    const Pose& pose = partsDefaultPoses[i];
    part.SetKinematic(true);
    // The parent comes before the pose, as the pose is local to it.
    part.GetNode()->SetParent(partsRoot);
    part.GetNode()->SetLocalPose(pose.position, pose.rotation, pose.scale);
  }
  partsRoot->SetActive(false);
  bulletView->SetActive(true);
  trailRenderer->SetEnabled(true);
}

void Bullet::ResetBullet() {
  tween::KillAll(GetNode());
  isPlayerHit = isThrow = false;
  rg->SetVelocity({});
  GetNode()->SetActive(true);
  collider->SetEnabled(true);
  // At once, as a launch without delay would cancel a pending switch and leave those of its last flight on.
  tween::KillAll(this);
  SwitchCollisions(true);
  Reassemble();
}

void Bullet::Activate() {
  ResetBullet();
  active = true;
}

void Bullet::Deactivate() {
  tween::KillAll(this);
  tween::KillAll(GetNode());
  collider->SetEnabled(false);
  GetNode()->SetActive(false);
  // An explosion retires the bullet first and then asks CanHit about its targets, so the list
  // starts empty for that blast and keeps its entries until the next retirement or throw.
  hitted.clear();
  isShot = active = false;
  // The hook must not go on holding what the pool may hand out again.
  if (isHeld) OnDie.Raise();
}

void Bullet::SetIgnoreCollision(bool ignore, float delayProcess) {
  // A new request replaces one that is still waiting, so the last call decides.
  tween::KillAll(this);
  tween::After(this, delayProcess, [this, ignore] { SwitchCollisions(ignore); }).Unscaled().Tagged(this);
}

void Bullet::SwitchCollisions(bool ignore) {
  ignoreCollision = ignore;
  framework::Layers::SetLayerOnAll(*GetNode(), LayerByName(ignore ? "IngnoreWeapon" : "Bullet"));
}

// Asking also records the target, so this is to be called only when a hit will follow.
bool Bullet::CanHit(ITriggerable* target) {
  if (std::ranges::find(hitted, target, &Ref<ITriggerable>::Get) != hitted.end()) return false;
  hitted.emplace_back(target);
  return true;
}

void Bullet::BulletPause() {
  rg->SetUseGravity(false);
  rg->SetVelocity({});
}

// Contacts

void Bullet::Hit(Vec3 hitPosition, float, EHitType hitType, Vec3) {
  if (!active) return;
  if (hitType == EHitType::Weapon) return BreakOnDrill(hitPosition);
  // The hook hits what it lets go of. Thrown, the bullet is on its way back; merely dropped, it would hang where the
  // claw left it, so it comes apart there as harmlessly as under the drill.
  if (hitType == EHitType::OtherNpc && !isThrow) BreakOnDrill(GetNode()->Position());
}

void Bullet::OnTriggerEnter(Collider& other) {
  if (ignoreCollision || !active || other.GetNode()->tag != "Drill") return;
  BreakOnDrill(other.ClosestPoint(GetNode()->Position()));
}

void Bullet::OnCollisionEnter(const Collision& collision) {
  const std::string& tag = collision.other->GetNode()->tag;
  // While collisions are ignored, and on the player's weapons, a contact has no effect.
  if (ignoreCollision || !active || tag == "PlayerWeapon" || tag == "Bazooka") return;
  if (tag == "Drill") {
    BreakOnDrill(collision.contacts.front().point);
  } else if (tag == "PlayerCharacter") {
    HitPlayer.Raise(*this);
  } else if (!isBoss || isThrow) {
    HitSomething.Raise(*this);
  }
}

void Bullet::BreakOnDrill(Vec3 point) {
  // The pieces fly off before the event, because its handler retires the bullet and thereby
  // switches its node off.
  ActiveParts(point);
  isPlayerHit = true;
  PlayerHit.Raise(*this, point);
}

void Bullet::ActiveParts(Vec3 point) {
  partsRoot->SetActive(true);
  bulletView->SetActive(false);
  Debris::Scatter(bulletParts, partsExplossionForce, point, kBreakRadius);
}

// The hook

bool Bullet::Hooked(Node* hookObject) {
  // Without an owner the bullet is no longer withdrawn when the enemy that fired it stops
  // shooting.
  owner = nullptr;
  if (explosionInsteadHook) {
    HitSomething.Raise(*this);
    // It has exploded instead, so there is nothing for the hook to hold.
    return false;
  }
  trailRenderer->SetEnabled(false);
  GetNode()->SetParent(hookObject);
  // This stops the flight, or a launch that is still pending, so that the bullet stays with the
  // hook.
  tween::KillAll(GetNode());
  isHeld = true;
  return true;
}

void Bullet::AddOffset(Node* hookConnectionPoint) {
  GetNode()->SetPosition(GetNode()->Position() + connectionPoint->GetOffsetTo(*hookConnectionPoint));
}

void Bullet::UnHooked() {
  isHeld = false;
  GetNode()->SetParent(nullptr);
}

void Bullet::Throw(Vec3 destination) {
  if (!active) return;
  trailRenderer->SetEnabled(true);
  hitted.clear();
  // Set before the event, since from here on a boss's bullet reacts to the world and the release
  // by the hook no longer breaks it.
  isThrow = true;
  ThrowBullet.Raise(*this, destination);
}

Rigidbody* Bullet::GetRigidbody() const { return rg; }

Node* Bullet::GetConnectionPoint(Vec3 hookPosition) const { return connectionPoint->GetNearPoint(hookPosition); }

}  // namespace gameplay
