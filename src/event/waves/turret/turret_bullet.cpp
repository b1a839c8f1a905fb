/*
 * Carries one reusable turret shot through its life. Init places and activates it, Shot starts the
 * flight, OnFrame moves it forward, and Explode ends it on a strike or after flyDuration and hands
 * it back through OnReturnToPool. isFly gates both movement and hits, so nothing happens between
 * Init and Shot.
 */
#include "event/waves/turret/turret_bullet.h"

#include "engine/inject/container.h"
#include "engine/particles/trail.h"
#include "engine/physics/character_mover.h"
#include "engine/physics/rigidbody.h"
#include "gameplay/hitboxes/hit.h"

namespace event {

TurretBullet* TurretBullet::Factory::Create() const { return container->Instantiate(*source); }

void TurretBullet::Describe(engine::Fields& fields) {
  fields("targetRigidbody", targetRigidbody);
  fields("targetCollider", targetCollider);
  fields("trailRenderer", trailRenderer);
  fields("flyDuration", flyDuration);
  looks.Describe(fields);
}

void TurretBullet::Init(engine::Vec3 startPoint, engine::Vec3 direction, bool improved) {
  looks.Show(improved);
  // Placed before it is switched on, or it would strike all that lies between here and where it last burst.
  GetNode()->SetPose(startPoint, engine::LookRotation(direction));
  GetNode()->SetActive(true);
}

void TurretBullet::Shot(float metresPerSecond) {
  speed = metresPerSecond;
  startFlyTime = engine::Time::Now();
  SetFlying(true);
}

void TurretBullet::Explode() {
  SetFlying(false);
  GetNode()->SetActive(false);
  // Raised last, because a listener may reuse the bullet at once, and switching it off afterwards
  // would end the new shot.
  OnReturnToPool.Raise(*this);
}

void TurretBullet::SetFlying(bool flying) {
  isFly = flying;
  targetCollider->SetEnabled(flying);
  // Cleared at both ends of a flight, so the trail draws no streak from the last burst to the new
  // starting point.
  trailRenderer->Clear();
  trailRenderer->SetEnabled(flying);
}

void TurretBullet::OnFrame() {
  if (!isFly) return;
  engine::Node& body = *targetRigidbody->GetNode();
  body.SetPosition(body.Position() + body.Forward() * speed * engine::Time::Delta());
  if (engine::Time::Now() - startFlyTime >= flyDuration) Explode();
}

void TurretBullet::OnTriggerEnter(engine::Collider& other) {
  constexpr float kDamage = 1000;
  const engine::Node& struck = *other.GetNode();
  // One bullet can touch several colliders in the same physics step. The first strike clears
  // isFly, so the others neither deal damage nor return the bullet twice.
  if (!isFly || struck.Layer() == engine::LayerByName("IngnoreWeapon")) return;
  // A standing enemy's walking capsule lies round its hitboxes, and would swallow the shot.
  if (engine::IsA<engine::CharacterMover>(other)) return;
  if (auto* target = struck.Get<gameplay::IHit>()) {
    const engine::Vec3 position = GetNode()->Position();
    target->Hit(position, kDamage, gameplay::EHitType::Turret, engine::Normalized(struck.Position() - position));
  }
  // Reached with or without a target, so a wall also ends the flight, just without damage.
  Explode();
}

}  // namespace event
