/*
 * Gates hits by activity and a pause, grabs by three flags and contacts by activity alone, then
 * raises an event for what gets through. The part's own body is looked up on waking, or later on
 * demand, and is switched between kinematic and simulated. The hook is given a separately assigned
 * body instead, and the connecting points decide where it holds on.
 */
#include "gameplay/hitboxes/ragdoll_hitbox.h"

#include "engine/inject/container.h"
#include "engine/physics/rigidbody.h"
#include "gameplay/hitboxes/connecting_points.h"
#include "gameplay/hitboxes/hitbox_settings.h"

namespace gameplay {

using namespace engine;

void RagdollHitbox::Describe(Fields& fields) {
  fields("hitBoxOwner", hitBoxOwner);
  fields("hitMaterialType", hitMaterialType);
  fields("ragdollPartType", ragdollPartType);
  fields("connectedRg", connectedRg);
  fields("connectingPoints", connectingPoints);
}

void RagdollHitbox::Inject(Container& container) { hitboxSettings = container.Resolve<HitboxSettings>(); }

void RagdollHitbox::VirtualAwake() {
  rigidbody = GetNode()->Get<Rigidbody>();
  if (rigidbody) rigidbody->collisionDetection = CollisionDetection::ContinuousSpeculative;
}

bool RagdollHitbox::TryAcceptHit() {
  if (!isActive || Time::Now() < timeLastHit) return false;
  // Despite its name the field holds the end of the pause: with a delay of 0.2, a hit accepted at
  // 3.0 s shuts out others until 3.2 s.
  timeLastHit = Time::Now() + hitboxSettings->delayAfterHit;
  return true;
}

void RagdollHitbox::Hit(Vec3 hitPosition, float damage, EHitType hitType, Vec3 hitDirection) {
  // The pause is spent before the event is chosen, so a hit on a covered part also delays the next
  // one.
  if (!TryAcceptHit()) return;
  const RagdollHitInfo info{ragdollPartType, hitPosition, hitType, damage, hitDirection, GetNode()};
  (invisible ? OnInvisibleHit : OnHit).Raise(info);
}

bool RagdollHitbox::Hooked(Node* hookObject) {
  const bool accepted = !invisible && !ignoreHook && canHook;
  // The event and the return value can differ: a refused grab on a boss raises true but returns
  // false. The owner type decides this, not `isBoss`.
  if (accepted || hitBoxOwner == EHitBoxOwner::Boss) OnHook.Raise(true, hookObject);
  return accepted;
}

void RagdollHitbox::AddOffset(Node* hookConnectionPoint) {
  OnAddOffset.Raise(connectingPoints->GetOffsetTo(*hookConnectionPoint));
}

Rigidbody* RagdollHitbox::GetRigidbody() const { return connectedRg; }

Node* RagdollHitbox::GetConnectionPoint(Vec3 hookPosition) const {
  return connectingPoints->GetNearPoint(hookPosition);
}

void RagdollHitbox::OnCollisionEnter(const Collision& collision) {
  if (isActive) OnHitSomething.Raise(collision, *this);
}

// Enabled means simulated and colliding; disabled means kinematic and without collisions.
void RagdollHitbox::SetRagdollEnabled(bool enabled) { SwitchBody(!enabled, enabled); }

// The body stays kinematic either way, so only its collisions change.
void RagdollHitbox::SetRagdollCollisionsActive(bool enabled) { SwitchBody(true, enabled); }

void RagdollHitbox::SwitchBody(bool kinematic, bool detectCollisions) {
  // The body may have been missing on waking and added since.
  if (!rigidbody) rigidbody = GetNode()->Get<Rigidbody>();
  if (!rigidbody) return;
  // Clearing the velocities first keeps old motion from carrying over into the new mode.
  ResetRagdollRigidbody();
  rigidbody->SetKinematic(kinematic);
  rigidbody->SetDetectCollisions(detectCollisions);
}

void RagdollHitbox::ResetRagdollRigidbody() {
  if (!rigidbody) return;
  rigidbody->SetVelocity({});
  rigidbody->SetAngularVelocity({});
}

}  // namespace gameplay
