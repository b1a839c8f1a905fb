/*
 * Drives the fixed physics step and keeps the fixture lists that queries search. Filing is lazy: a
 * fixture that has changed waits in `ungrouped` until a step or one of the list getters calls
 * Regroup, which files it by role and layer. Step prepares fixtures, bodies and links, runs Bullet
 * once, then gathers contacts from Bullet's manifolds and from its own sweeps before it reports
 * them. In the phase after physics, the bodies that were dynamic in the last step are shown again
 * at a fraction of a step.
 */
#include "engine/physics/internal/simulation.h"

#include <chrono>

#include "engine/assets/assets.h"
#include "engine/engine.h"
#include "engine/physics/internal/body.h"
#include "engine/physics/internal/fixture.h"
#include "engine/physics/internal/link.h"
#include "engine/physics/physics_settings.h"

namespace engine::internal {
namespace {

/// Something that is this many metres further on after one step was put there, and has passed through nothing.
constexpr float kTeleportDistance = 5;
/// Slower impacts do not bounce, so that piles come to rest.
constexpr float kBounceSpeed = 1.5f;

Actor& ActorOf(const btBroadphaseProxy& proxy) {
  return Actor::Of(*static_cast<const btCollisionObject*>(proxy.m_clientObject));
}

struct ActorVisitor : btBroadphaseAabbCallback {
  explicit ActorVisitor(const std::function<void(Actor&)>& visit) : visit(visit) {}

  bool process(const btBroadphaseProxy* proxy) override {
    visit(ActorOf(*proxy));
    return true;
  }

  // Held by reference, so the visitor must not outlive the call that the function was passed to.
  const std::function<void(Actor&)>& visit;
};

// Picks triggers and kinematic fixtures that moved further in a step than their own thickness and
// so could skip over something. At a thickness of 0.1, a travel of 0.05 needs no sweep, 0.3 does,
// and 6 counts as a teleport. The test for more than zero also keeps Sweep from dividing by a zero
// distance when the thickness is zero.
bool NeedsSweep(Fixture& fixture) {
  const Role& role = fixture.role;
  if (role.figure || !fixture.detected) return false;
  if (role.kind != Role::Kind::Trigger && role.kind != Role::Kind::Kinematic) return false;
  const float distance = glm::length(fixture.travel);
  return distance > 0 && distance > fixture.GetShape().Thickness() && distance < kTeleportDistance;
}

}  // namespace

bool Simulation::PairFilter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
  return ActorOf(*a).role.Meets(ActorOf(*b).role);
}

Simulation::Simulation() {
  world.getPairCache()->setOverlapFilterCallback(&filter);
  // Bullet then refreshes the boxes of active objects only, instead of every object on each step.
  world.setForceUpdateAllAabbs(false);
  // The dispatcher looks algorithms up by the order of the two shapes, so each pair is registered
  // both ways, and this one is told that the box comes first.
  boxUnderRound.m_swapped = true;
  for (const int round : {SPHERE_SHAPE_PROXYTYPE, CAPSULE_SHAPE_PROXYTYPE}) {
    dispatcher.registerCollisionCreateFunc(round, BOX_SHAPE_PROXYTYPE, &roundOnBox);
    dispatcher.registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, round, &boxUnderRound);
  }
  world.getSolverInfo().m_restitutionVelocityThreshold = kBounceSpeed;
  ReadSettings();
  Engine::On(Phase::Physics).Add(this, &Simulation::Step);
  Engine::On(Phase::AfterPhysics).Add(this, &Simulation::ShowBetweenSteps);
}

// Falls back on default settings if there is no asset. The matrix is kept symmetric: if layer 3
// lists layer 5, row 3 loses bit 5 and row 5 loses bit 3, so it doesn't matter which of the two is
// named.
void Simulation::ReadSettings() {
  auto settings = Assets::Find<PhysicsSettings>("physics");
  if (!settings) settings = std::make_shared<PhysicsSettings>();
  gravity = settings->gravity;
  world.getSolverInfo().m_numIterations = settings->solverIterations;

  layerMatrix.fill(LayerMask::All());
  for (const auto& [name, ignored] : settings->ignoredLayers) {
    const int layer = LayerByName(name);
    layerMatrix.at(layer).bits &= ~ignored.bits;
    for (int other = 0; other < std::ssize(layerMatrix); ++other) {
      if (ignored.Contains(other)) layerMatrix[other].bits &= ~(1u << layer);
    }
  }
}

void Simulation::Add(Link& link) {
  links.push_back(&link);
  bodiesChanged = true;
}

void Simulation::Remove(Fixture& fixture) {
  Unlist(fixture);
  std::erase(fixtures, &fixture);
  if (fixture.needsRegrouping) std::erase(ungrouped, &fixture);
}

// `dynamic` is cleared here too, since ShowBetweenSteps walks it before the next step can rebuild
// it.
void Simulation::Remove(Body& body) {
  std::erase(bodies, &body);
  std::erase(dynamic, &body);
}

// Finds the lists by the role and layer that the fixture was filed under, so it must run before
// either changes. A layer of -1 means that it is in none of them, which makes a second call
// harmless.
void Simulation::Unlist(Fixture& fixture) {
  if (fixture.layer < 0) return;
  const bool mover = fixture.role.kind == Role::Kind::Mover;
  std::erase(mover ? movers : byLayer[fixture.layer], &fixture);
  if (fixture.role.kind == Role::Kind::Scenery) std::erase(scenery, &fixture);
  fixture.layer = -1;
}

void Simulation::Regroup() {
  if (ungrouped.empty()) return;
  // The exchange empties the member first, so a fixture queued during the loop lands in a fresh
  // list and not in the one being walked. A fixture queued twice is unlisted again before it is
  // refiled, so it never appears double.
  for (Fixture* fixture : std::exchange(ungrouped, {})) {
    Unlist(*fixture);
    fixture->Regroup();
    if (!fixture->detected) continue;
    fixture->layer = fixture->collider.GetNode()->Layer();
    (fixture->role.kind == Role::Kind::Mover ? movers : byLayer[fixture->layer]).push_back(fixture);
    if (fixture->role.kind == Role::Kind::Scenery) scenery.push_back(fixture);
  }
}

std::span<Fixture* const> Simulation::OnLayer(int layer) {
  Regroup();
  return byLayer.at(layer);
}

std::span<Fixture* const> Simulation::Scenery() {
  Regroup();
  return scenery;
}

std::span<Fixture* const> Simulation::Movers() {
  Regroup();
  return movers;
}

std::optional<Approach> Simulation::RaycastScenery(const Ray& ray, float maxDistance, LayerMask layers) {
  Bounds region{ray.origin, ray.origin};
  region.Encapsulate(ray.PointAt(maxDistance));
  std::optional<Approach> nearest;
  for (Fixture* fixture : Scenery()) {
    if (!layers.Contains(fixture->layer) || !Overlap(fixture->GetBounds(), region)) continue;
    // Each hit shortens the cast for the rest: after one at 4 m, later fixtures are tested only up
    // to 4 m.
    const float reach = nearest ? nearest->distance : maxDistance;
    if (const auto hit = fixture->GetShape().Raycast(fixture->GetPose(), ray, reach)) nearest = hit;
  }
  return nearest;
}

void Simulation::ForEachActorIn(const Bounds& region, const std::function<void(Actor&)>& visit) {
  ActorVisitor visitor(visit);
  broadphase.aabbTest(ToBullet(region.min), ToBullet(region.max), visitor);
}

void Simulation::Step() {
  PrepareStep();
  RunSolver();
  for (Body* body : dynamic) body->AfterStep();

  for (int i = 0; i < dispatcher.getNumManifolds(); ++i) contacts.Note(*dispatcher.getManifoldByIndexInternal(i));
  for (Fixture* fixture : fixtures) {
    if (NeedsSweep(*fixture)) Sweep(*fixture);
  }
  for (Body* body : dynamic) body->Show(1);
  contacts.Report();
}

void Simulation::PrepareStep() {
  // A fixture finds out that its node was scaled only when asked, and must then be regrouped before anything is built.
  for (Fixture* fixture : fixtures) fixture->GetPose();
  Regroup();
  for (Fixture* fixture : fixtures) fixture->BeforeStep();
  for (Body* body : bodies) {
    if (body->IsDynamic()) body->FollowMovedNode();
    body->BeforeStep();
  }
  // Read after the loops above, so a body noted as built during them still gets its links and its
  // place in `dynamic` within this step.
  if (!std::exchange(bodiesChanged, false)) return;

  for (Link* link : links) link->Engage();
  dynamic.clear();
  std::ranges::copy_if(bodies, std::back_inserter(dynamic), &Body::IsDynamic);
  std::ranges::sort(dynamic, {}, &Body::ShowOrder);
}

void Simulation::RunSolver() {
  const auto start = std::chrono::steady_clock::now();
  // With no substeps allowed, Bullet advances by exactly this time in one go and keeps no
  // remainder of its own.
  world.stepSimulation(Time::kFixedDelta, 0);
  secondsInSolver += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Casts the shape from where the step began to where it ended, with its final rotation throughout.
// A hit after 0.15 m of a 0.6 m travel is noted at fraction 0.25. Whatever it touched from the
// start has distance 0 and is left out.
void Simulation::Sweep(Fixture& moving) {
  const Pose from{moving.GetPose().position - moving.travel, moving.GetPose().rotation};
  const float distance = glm::length(moving.travel);
  Bounds region = moving.GetShape().BoundsAt(from);
  region.Encapsulate(moving.GetBounds());
  ForEachActorIn(region, [&](Actor& actor) {
    if (!moving.role.Meets(actor.role)) return;
    for (Fixture* other : actor.Fixtures()) {
      const auto hit =
          other->GetShape().Sweep(other->GetPose(), moving.GetShape(), from, moving.travel / distance, distance);
      if (hit && hit->distance > 0) contacts.NoteSweep(moving, *other, *hit, hit->distance / distance);
    }
  });
}

void Simulation::ShowBetweenSteps() {
  // All are looked at before any is shown, since showing one moves the nodes below it.
  for (Body* body : dynamic) {
    // The list dates from the last step, so each body is asked again whether it is still dynamic.
    if (body->IsDynamic()) body->FollowMovedNode();
  }
  for (Body* body : dynamic) {
    if (body->IsDynamic() && !body->IsLimb()) body->Show(Time::FixedStepFraction());
  }
}

}  // namespace engine::internal
