/*
 * Turns the contact points that Bullet and the sweeps find into enter and exit calls on listeners.
 * During a step, `Note` and `NoteSweep` look up or begin the one touch kept for a pair of
 * fixtures, and `AddPoint` stamps it with the current step. `Report` then compares the stamps with
 * the step counter: a touch first seen in this step has entered, and one not stamped in it has
 * left. It finishes with the table before it tells anyone, working from copies.
 */
#include "engine/physics/internal/contacts.h"

#include "engine/physics/internal/actor.h"
#include "engine/physics/internal/fixture.h"
#include "engine/physics/rigidbody.h"

namespace engine::internal {
namespace {

/// A touch begins below this gap. It lasts until Bullet drops its points, at a wider one, so it does not flicker.
constexpr float kEnterGap = 0.002f;

enum class Change { Enter, Exit };

// The same key whichever way round the pair is given: serials 7 and 3 put 3 in the upper half and
// 7 in the lower either way.
std::uint64_t KeyOf(const Fixture& a, const Fixture& b) {
  return static_cast<std::uint64_t>(std::min(a.serial, b.serial)) << 32 | std::max(a.serial, b.serial);
}

// `TellBoth` needs this of both sides, so a touch that ends because one collider was switched off
// is forgotten without an exit call.
bool IsPresent(const Collider* collider) {
  if (!collider || !collider->IsActiveAndEnabled()) return false;
  const Rigidbody* body = collider->AttachedBody();
  return !body || body->DetectsCollisions();
}

// Takes a copy and turns it round. The points stay as they are, being positions in the world.
Collision Mirrored(Collision collision) {
  std::swap(collision.own, collision.other);
  collision.impulse = -collision.impulse;
  for (ContactPoint& contact : collision.contacts) contact.normal = -contact.normal;
  return collision;
}

template <class Listener, class F>
void TellListeners(const Collision& collision, F tell) {
  if (!collision.own) return;
  // Collected before any is called, since a listener may add or remove components on the nodes
  // being walked.
  std::vector<Ref<Component>> listeners;
  const auto collect = [&](const Node& node) {
    for (const auto& component : node.Components()) {
      if (CachedCast<Listener>(component.get())) listeners.emplace_back(component.get());
    }
  };
  collect(*collision.own->GetNode());
  const Rigidbody* body = collision.own->AttachedBody();
  // A collider on its body's own node would otherwise have its listeners told twice.
  if (body && body->GetNode() != collision.own->GetNode()) collect(*body->GetNode());

  for (const Ref<Component>& listener : listeners) {
    // Asked anew before each call: an earlier listener may have destroyed or disabled this one, or
    // destroyed either collider.
    if (!listener || !listener->IsActiveAndEnabled() || !collision.own || !collision.other) continue;
    Guarded([&] { tell(*CachedCast<Listener>(listener.Get())); });
  }
}

void Tell(const Collision& collision, bool trigger, Change change) {
  const bool enter = change == Change::Enter;
  if (trigger) {
    TellListeners<ITriggerListener>(collision, [&](ITriggerListener& listener) {
      enter ? listener.OnTriggerEnter(*collision.other) : listener.OnTriggerExit(*collision.other);
    });
  } else {
    TellListeners<ICollisionListener>(collision, [&](ICollisionListener& listener) {
      enter ? listener.OnCollisionEnter(collision) : listener.OnCollisionExit(collision);
    });
  }
}

void TellBoth(const Collision& collision, bool trigger, Change change) {
  if (!IsPresent(collision.own) || !IsPresent(collision.other)) return;
  Tell(collision, trigger, change);
  Tell(Mirrored(collision), trigger, change);
}

}  // namespace

Contacts::Touch* Contacts::Find(const Fixture& a, const Fixture& b) {
  const auto found = touches.find(KeyOf(a, b));
  return found == touches.end() ? nullptr : &found->second;
}

Contacts::Touch& Contacts::Begin(Fixture& a, Fixture& b) {
  Touch& touch = touches[KeyOf(a, b)];
  touch.key = KeyOf(a, b);
  touch.collision.own = &(a.serial < b.serial ? a : b).collider;
  touch.collision.other = &(a.serial < b.serial ? b : a).collider;
  // Settled when the touch begins, so its exit goes to the same kind of listener as its enter.
  touch.trigger = a.collider.isTrigger || b.collider.isTrigger;
  touch.firstStep = step;
  return touch;
}

void Contacts::AddPoint(Touch& touch, const Fixture& a, ContactPoint contact, float gap, Vec3 impulse) const {
  // Stamped before the early return: a trigger or a lasting touch gathers no points, but must
  // still count as present, or `Report` would end it.
  touch.lastStep = step;
  if (touch.firstStep != step || touch.trigger) return;
  const float sign = touch.collision.own == &a.collider ? 1 : -1;
  std::vector<ContactPoint>& contacts = touch.collision.contacts;
  // Only the first place is ordered. Gaps of 0.001, -0.002 and -0.001, in that order, end up as
  // -0.002, 0.001, -0.001.
  const bool deepest = contacts.empty() || gap < touch.deepest;
  if (deepest) touch.deepest = gap;
  contacts.insert(deepest ? contacts.begin() : contacts.end(), {contact.point, contact.normal * sign});
  touch.collision.impulse += impulse * sign;
}

void Contacts::Note(const btPersistentManifold& manifold) {
  if (manifold.getNumContacts() == 0) return;
  const Actor& first = Actor::Of(*manifold.getBody0());
  const Actor& second = Actor::Of(*manifold.getBody1());
  // The limbs of a limp figure keep each other out, which is nobody else's business.
  if (first.role.figure && second.role.figure && first.role.assembly == second.role.assembly) return;

  for (int i = 0; i < manifold.getNumContacts(); ++i) {
    const btManifoldPoint& point = manifold.getContactPoint(i);
    Fixture& a = first.FixtureAt(point.m_index0);
    Fixture& b = second.FixtureAt(point.m_index1);
    Touch* touch = Find(a, b);
    // A known touch is kept alive by any point, however wide its gap. A new one may also begin
    // beyond the enter gap if the solver has already pushed at the point.
    if (!touch && point.getDistance() > kEnterGap && point.getAppliedImpulse() <= 0) continue;
    const Vec3 normal = FromBullet(point.m_normalWorldOnB);
    AddPoint(touch ? *touch : Begin(a, b), a, {FromBullet(point.getPositionWorldOnB()), normal}, point.getDistance(),
             normal * point.getAppliedImpulse());
  }
}

void Contacts::NoteSweep(Fixture& moving, Fixture& other, const Approach& approach, float fraction) {
  Touch* known = Find(moving, other);
  Touch& touch = known ? *known : Begin(moving, other);
  touch.fraction = std::min(touch.fraction, fraction);
  // The infinite depth puts the first swept point ahead of any that Bullet reports for the pair. A
  // sweep adds no impulse.
  AddPoint(touch, moving, {approach.point, approach.normal}, -kInfinity, {});
}

void Contacts::Report() {
  std::vector<Touch> entered, left;
  for (auto& [key, touch] : touches) {
    if (touch.lastStep != step) left.push_back(touch);
    if (touch.firstStep != step) continue;
    entered.push_back(touch);
    // The copy in `entered` keeps the points and the impulse. The one that stays holds just the
    // two colliders, which is all that a later exit passes on.
    touch.collision = {touch.collision.own, touch.collision.other};
  }
  // Erased after the loop, as erasing within it would invalidate its iterator.
  for (const Touch& touch : left) touches.erase(touch.key);
  ++step;

  // The hash table's order is arbitrary, so sorting makes the order of calls repeatable. A sweep
  // that hit at 0.25 is told before a touch left at the default of 1, and equal fractions go by
  // key.
  std::ranges::sort(entered, {}, [](const Touch& touch) { return std::pair(touch.fraction, touch.key); });
  std::ranges::sort(left, {}, &Touch::key);
  for (const Touch& touch : left) TellBoth(touch.collision, touch.trigger, Change::Exit);
  for (const Touch& touch : entered) TellBoth(touch.collision, touch.trigger, Change::Enter);
}

}  // namespace engine::internal
