/*
 * Answers ray, cast and overlap queries by running an exact test on the fixtures of each layer
 * that the filter lets through. The queries first discard fixtures by their bounds, then call the
 * shape's own test, and Search turns the results into a sorted list. Fetching a layer's list also
 * files any changed fixtures, so a query needs no step before it. Movers are filed apart from the
 * layers, so they do not turn up in these results.
 */
#include "engine/physics/physics.h"

#include "engine/core/global.h"
#include "engine/physics/internal/fixture.h"
#include "engine/physics/internal/simulation.h"
#include "engine/physics/rigidbody.h"

namespace engine {
namespace {

using internal::Approach;
using internal::Fixture;
using internal::Pose;
using internal::Shape;
using internal::Simulation;

/// Runs `test` on every collider that the filter lets through, and sorts what it finds.
template <class Test>
std::vector<RaycastHit> Search(const QueryFilter& filter, Test test) {
  std::vector<std::pair<Approach, Fixture*>> found;
  Simulation& simulation = Global<Simulation>();
  // Clearing the lowest set bit each time visits just the layers in the mask: 0b1010 gives layer
  // 1, then layer 3.
  for (std::uint32_t bits = filter.layers.bits; bits != 0; bits &= bits - 1) {
    for (Fixture* fixture : simulation.OnLayer(std::countr_zero(bits))) {
      if (filter.triggers == QueryFilter::Triggers::Ignore && fixture->collider.isTrigger) continue;
      if (const std::optional<Approach> hit = test(*fixture)) found.emplace_back(*hit, fixture);
    }
  }
  // The serial settles equal distances, so the order does not hang on addresses or on the layer
  // that was searched first.
  std::ranges::sort(found, {}, [](const auto& hit) { return std::pair(hit.first.distance, hit.second->serial); });
  std::vector<RaycastHit> hits;
  for (const auto& [hit, fixture] : found) hits.push_back({&fixture->collider, hit.point, hit.normal, hit.distance});
  return hits;
}

std::vector<RaycastHit> Cast(const Shape& probe, Quat rotation, const Ray& ray, float maxDistance,
                             const QueryFilter& filter) {
  // Growing each fixture's box by the probe's extents lets the cheap test treat the probe as a
  // point. For a sphere of radius 0.5 and a face at x = 3, the grown face is at 2.5, where the
  // centre is when they touch.
  const Vec3 extents = probe.BoundsAt({{}, rotation}).Extents();
  return Search(filter, [&](Fixture& fixture) -> std::optional<Approach> {
    if (internal::RaySpan(ray, internal::Grown(fixture.GetBounds(), extents), maxDistance).IsEmpty()) return {};
    return fixture.GetShape().Sweep(fixture.GetPose(), probe, {ray.origin, rotation}, ray.direction, maxDistance);
  });
}

// Expects hits sorted by distance. Those at 0 were touched from the start and are passed over: 0,
// 0, 1.5 gives the one at 1.5.
std::optional<RaycastHit> FirstAhead(const std::vector<RaycastHit>& hits) {
  const auto first = std::ranges::find_if(hits, [](const RaycastHit& hit) { return hit.distance > 0; });
  return first == hits.end() ? std::nullopt : std::optional(*first);
}

// Nearest runs with its default reach of 0, so a gap rules a collider out. Overlaps have negative
// distances, and the ascending sort puts -0.3 before -0.1.
std::vector<Ref<Collider>> Overlapping(const Shape& probe, const Pose& at, const QueryFilter& filter) {
  const Bounds region = probe.BoundsAt(at);
  const auto hits = Search(filter, [&](Fixture& fixture) -> std::optional<Approach> {
    if (!internal::Overlap(fixture.GetBounds(), region)) return {};
    return fixture.GetShape().Nearest(fixture.GetPose(), probe, at);
  });
  std::vector<Ref<Collider>> colliders;
  for (const RaycastHit& hit : hits) colliders.push_back(hit.collider);
  return colliders;
}

}  // namespace

Node* RaycastHit::BodyNode() const {
  const Rigidbody* body = collider->AttachedBody();
  return body ? body->GetNode() : collider->GetNode();
}

// Gathers and sorts every hit before taking the first, so it costs as much as RaycastAll.
std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, QueryFilter filter) {
  const std::vector<RaycastHit> hits = RaycastAll(ray, maxDistance, filter);
  return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, QueryFilter filter) {
  if (ray.direction == Vec3()) return {};
  return Search(filter, [&](Fixture& fixture) -> std::optional<Approach> {
    if (internal::RaySpan(ray, fixture.GetBounds(), maxDistance).IsEmpty()) return {};
    return fixture.GetShape().Raycast(fixture.GetPose(), ray, maxDistance);
  });
}

std::optional<RaycastHit> Physics::Linecast(Vec3 from, Vec3 to, QueryFilter filter) {
  return Raycast({from, to - from}, glm::distance(from, to), filter);
}

std::optional<RaycastHit> Physics::SphereCast(const Ray& ray, float radius, float maxDistance, QueryFilter filter) {
  return FirstAhead(Cast(Shape::Sphere(radius), {}, ray, maxDistance, filter));
}

std::vector<RaycastHit> Physics::SphereCastAll(const Ray& ray, float radius, float maxDistance, QueryFilter filter) {
  std::vector<RaycastHit> hits = Cast(Shape::Sphere(radius), {}, ray, maxDistance, filter);
  for (RaycastHit& hit : hits) {
    // This must come before the sort, which ranks the colliders that the sphere starts in by how
    // near this point is to the origin. They all share distance 0, so distance alone could not
    // order them.
    if (hit.distance == 0) hit.point = hit.collider->ClosestPoint(ray.origin);
  }
  std::ranges::sort(hits, {}, [&](const RaycastHit& hit) {
    return std::tuple(hit.distance, glm::distance(hit.point, ray.origin), hit.collider->InstanceId());
  });
  return hits;
}

std::optional<RaycastHit> Physics::BoxCast(const Ray& ray, Vec3 halfExtents, Quat rotation, float maxDistance,
                                           QueryFilter filter) {
  return FirstAhead(Cast(Shape::Box(halfExtents), rotation, ray, maxDistance, filter));
}

std::vector<Ref<Collider>> Physics::OverlapSphere(Vec3 center, float radius, QueryFilter filter) {
  return Overlapping(Shape::Sphere(radius), {center, {}}, filter);
}

std::vector<Ref<Collider>> Physics::OverlapBox(Vec3 center, Vec3 halfExtents, Quat rotation, QueryFilter filter) {
  return Overlapping(Shape::Box(halfExtents), {center, rotation}, filter);
}

Vec3 Physics::Gravity() { return Global<Simulation>().gravity; }

bool Physics::LayersCollide(int a, int b) { return Global<Simulation>().LayersMeeting(a).Contains(b); }

double Physics::SecondsInSolver() {
  // Unlike the other queries this one copes with there being no simulation, and then reports 0.
  const Simulation* simulation = FindGlobal<Simulation>();
  return simulation ? simulation->secondsInSolver : 0;
}

}  // namespace engine
