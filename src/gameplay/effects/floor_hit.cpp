/*
 * Turns contacts with nodes tagged as floor into `HitFloorSignal`s. The physics callbacks check
 * the tag and pass on to virtual handlers, which decide whether and how to report. `FootFloorHit`
 * overrides both handlers, so its collisions count as steps instead of landings.
 */
#include "gameplay/effects/floor_hit.h"

#include "engine/inject/container.h"

namespace gameplay {

using namespace engine;

namespace {

// Contacts this soon after `timeStartLevel` are dropped where `HasSettled` is asked.
constexpr float kSettleSeconds = 0.2f;
/// In newtons.
constexpr float kLeastLandingForce = 4;
/// Dust starts this far above the floor, in metres.
constexpr float kDustHeight = 0.2f;

bool IsFloor(const Collider& collider) { return collider.GetNode()->tag == "Floor"; }

}  // namespace

void FloorHit::Inject(Container& container) { signalBus = container.Resolve<SignalBus>(); }

void FloorHit::OnCollisionEnter(const Collision& collision) {
  if (IsFloor(*collision.other)) CollisionEnterVirtual(collision);
}

void FloorHit::OnTriggerEnter(Collider& other) {
  if (IsFloor(other)) TriggerEnterVirtual(other);
}

void FloorHit::CollisionEnterVirtual(const Collision& collision) {
  // Impulse divided by the step's length is the average force during that step. With a step of
  // 0.02 seconds, an impulse of 0.1 is 5 newtons and is reported, while 0.06 is 3 and is not.
  if (glm::length(collision.impulse) / Time::kFixedDelta > kLeastLandingForce) {
    Report(EFloorHitType::Other, collision.contacts.front().point);
  }
}

void FloorHit::TriggerEnterVirtual(const Collider& floor) {
  if (Active && HasSettled()) ReportStepOn(floor);
}

bool FloorHit::HasSettled() const { return Time::Now() - timeStartLevel >= kSettleSeconds; }

void FloorHit::Report(EFloorHitType type, Vec3 point) const {
  signalBus->Fire(HitFloorSignal{type, point + kUp * kDustHeight});
}

void FloorHit::ReportStepOn(const Collider& floor) const {
  // A trigger gives no contact points, so the floor's point nearest to this node is used.
  Report(EFloorHitType::Foot, floor.ClosestPoint(GetNode()->Position()));
}

void FootFloorHit::CollisionEnterVirtual(const Collision& collision) {
  // Force does not matter here, so even a light step is reported.
  if (Active && HasSettled()) Report(EFloorHitType::Foot, collision.contacts.front().point);
}

void FootFloorHit::TriggerEnterVirtual(const Collider& floor) {
  // Unlike the base handler, this does not wait for the level to settle.
  if (Active) ReportStepOn(floor);
}

}  // namespace gameplay
