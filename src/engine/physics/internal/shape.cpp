/*
 * Builds Bullet shapes and answers ray casts, sweeps and nearest-gap queries on them directly,
 * without a Bullet world. `Sweep` and `Nearest` both go through `Least`, which runs a test on a
 * convex shape itself or on a mesh's triangles near a region, and keeps the smallest distance. The
 * tests measure gaps with `Separation`, once for `Nearest` and repeatedly in `Advance` for
 * `Sweep`. A ray is solved exactly against a box and is otherwise the sweep of a sphere without
 * size. A mesh can be the target of a query but not its probe, which must be convex.
 */
#include "engine/physics/internal/shape.h"

#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <btBulletCollisionCommon.h>

namespace engine::internal {
namespace {

/// A cast has arrived when the gap is below this.
constexpr float kTouchingGap = 5e-4f;
// A sweep that has not arrived after this many steps counts as a miss.
constexpr int kMaxSweepIterations = 32;
constexpr float kMeshMargin = 0.005f;

/// Bullet's mesh shape only points at its triangles.
struct TriangleSoup {
  // Declared before the shape that points at it, so that it is built first and destroyed last.
  btTriangleMesh triangles;
  std::optional<btBvhTriangleMeshShape> shape;
};

struct TriangleVisitor : btTriangleCallback {
  explicit TriangleVisitor(std::function<void(const btConvexShape&)> visit) : visit(std::move(visit)) {}

  void processTriangle(btVector3* corners, int, int) override {
    // Lives only for this call, so `visit` must not keep a reference to it.
    btTriangleShape triangle(corners[0], corners[1], corners[2]);
    // Bullet's default margin would thicken the triangle and make every gap too small.
    triangle.setMargin(0);
    visit(triangle);
  }

  std::function<void(const btConvexShape&)> visit;
};

// The probe goes in as Bullet's A and the target as B, so the point lies on the target and the
// normal points from it towards the probe. The depth solver makes the distance negative for an
// overlap.
Approach Separation(const btConvexShape& target, const btTransform& pose, const btConvexShape& probe,
                    const btTransform& at) {
  btVoronoiSimplexSolver simplex;
  btGjkEpaPenetrationDepthSolver depth;
  btGjkPairDetector::ClosestPointInput input;
  input.m_transformA = at;
  input.m_transformB = pose;
  btPointCollector found;
  btGjkPairDetector(&probe, &target, &simplex, &depth).getClosestPoints(input, found, nullptr);
  // There is no result when the two are so exactly inside each other that no way out is shorter than another.
  if (!found.m_hasResult) return {FromBullet(at.getOrigin()), kUp, 0};
  return {FromBullet(found.m_pointInWorld), Normalized(FromBullet(found.m_normalOnBInWorld)), found.m_distance};
}

/// Advances the probe, again and again, as far as the plane between the two allows.
std::optional<Approach> Advance(const btConvexShape& target, const btTransform& pose, const btConvexShape& probe,
                                const btTransform& from, Vec3 direction, float maxDistance) {
  btTransform at = from;
  float travelled = 0;
  // Stands as the normal if the two touch at the start, when the distance is 0. Later the normal
  // of the last step with a clear gap is reported, not the one measured at touch.
  Vec3 normal = -direction;
  for (int i = 0; i < kMaxSweepIterations; ++i) {
    const Approach gap = Separation(target, pose, probe, at);
    if (gap.distance < kTouchingGap) return Approach{gap.point, normal, travelled};
    normal = gap.normal;
    const float closing = -glm::dot(direction, normal);
    // Moving along the separating plane or away from it, the probe can never reach the target.
    if (closing <= 0) break;
    // Aims for half the touching gap, so that arrival at a flat face is recognised on the next
    // measurement. With a gap of 1 and a closing of 0.5, the step is 0.99975 / 0.5 = 1.9995.
    travelled += (gap.distance - kTouchingGap / 2) / closing;
    if (travelled > maxDistance) break;
    // Set from the start each time, so that rounding does not pile up over the steps.
    at.setOrigin(from.getOrigin() + ToBullet(direction * travelled));
  }
  return std::nullopt;
}

std::optional<Approach> RaycastBox(Vec3 halfExtents, const Pose& pose, const Ray& ray, float maxDistance) {
  const Quat toLocal = glm::conjugate(pose.rotation);
  const Ray local(toLocal * (ray.origin - pose.position), toLocal * ray.direction);
  const RaySpan span(local, {-halfExtents, halfExtents}, maxDistance);
  if (span.IsEmpty() || span.axis < 0) return std::nullopt;
  Vec3 normal;
  // Moving towards positive, the ray enters by the negative face, and the other way round.
  normal[span.axis] = local.direction[span.axis] > 0 ? -1 : 1;
  // Rotation keeps lengths, so the distance found in the box's space holds for the ray in the
  // world.
  return Approach{ray.PointAt(span.enter), pose.rotation * normal, span.enter};
}

}  // namespace

// Cuts the ray by the pair of planes on each axis: it is in the box from the latest entry to the
// earliest exit. From (-3, 0, 0) along +x, a box from -1 to 1 is entered at 2 and left at 4, on
// axis 0.
RaySpan::RaySpan(const Ray& ray, const Bounds& box, float maxDistance) : leave(maxDistance) {
  for (int i = 0; i < 3 && !IsEmpty(); ++i) {
    // A ray parallel to the two planes is either between them all along, and they set no limit, or
    // never.
    if (std::abs(ray.direction[i]) < 1e-9f) {
      if (ray.origin[i] < box.min[i] || ray.origin[i] > box.max[i]) leave = -1;
      continue;
    }
    const float a = (box.min[i] - ray.origin[i]) / ray.direction[i];
    const float b = (box.max[i] - ray.origin[i]) / ray.direction[i];
    if (std::min(a, b) >= enter) axis = i;
    enter = std::max(enter, std::min(a, b));
    leave = std::min(leave, std::max(a, b));
  }
}

Shape::Shape(std::shared_ptr<btCollisionShape> made) : geometry(std::move(made)) {
  // `BoundsAt` reads `geometry`, which must be set by now.
  const Vec3 extents = BoundsAt({}).Extents();
  thickness = std::min({extents.x, extents.y, extents.z});
}

Shape Shape::Box(Vec3 halfExtents) {
  return Shape(std::make_unique<btBoxShape>(ToBullet(glm::max(halfExtents, kLeastSize))));
}

// Unlike the other shapes this may have no size at all: `Raycast` needs a point.
Shape Shape::Sphere(float radius) { return Shape(std::make_unique<btSphereShape>(std::max(radius, 0.0f))); }

Shape Shape::Capsule(float radius, float height, int axis) {
  radius = std::max(radius, kLeastSize);
  // `height` includes both caps, while Bullet wants the length between their centres. Radius 0.5
  // and height 2 give a shaft of 1; height 0.8 gives 0, which is a ball.
  const float shaft = std::max(height - 2 * radius, 0.0f);
  if (axis == 0) return Shape(std::make_unique<btCapsuleShapeX>(radius, shaft));
  if (axis == 2) return Shape(std::make_unique<btCapsuleShapeZ>(radius, shaft));
  return Shape(std::make_unique<btCapsuleShape>(radius, shaft));
}

Shape Shape::Hull(std::span<const Vec3> points) {
  auto hull = std::make_unique<btConvexHullShape>();
  hull->setMargin(kMeshMargin);
  // `false` puts off the bounds until `recalcLocalAabb`, instead of working them out again for
  // each point.
  for (Vec3 point : points) hull->addPoint(ToBullet(point), false);
  hull->optimizeConvexHull();
  hull->recalcLocalAabb();
  return Shape(std::move(hull));
}

Shape Shape::Triangles(std::span<const Vec3> corners) {
  const auto soup = std::make_shared<TriangleSoup>();
  // One or two corners left over at the end make no triangle and are ignored.
  for (std::size_t i = 0; i + 2 < corners.size(); i += 3) {
    soup->triangles.addTriangle(ToBullet(corners[i]), ToBullet(corners[i + 1]), ToBullet(corners[i + 2]));
  }
  // The constructor builds the search tree, so all the triangles must be in by now.
  soup->shape.emplace(&soup->triangles, true).setMargin(kMeshMargin);
  // The pointer leads to the shape but shares ownership of the whole soup, which keeps the
  // triangles alive as long as the shape.
  return Shape({soup, &*soup->shape});
}

// Only for geometry that is convex: the cast is unchecked, and a mesh is not a `btConvexShape`.
const btConvexShape& Shape::Convex() const { return static_cast<const btConvexShape&>(*geometry); }

Bounds Shape::BoundsAt(const Pose& pose) const {
  btVector3 min, max;
  geometry->getAabb(ToBullet(pose), min, max);
  return {FromBullet(min), FromBullet(max)};
}

// `region` is in the world and only spares a mesh the triangles outside it; a convex shape is
// tested regardless.
std::optional<Approach> Shape::Least(const Pose& pose, const Bounds& region, const PieceTest& test) const {
  if (geometry->isConvex()) return test(Convex());
  std::optional<Approach> least;
  TriangleVisitor visitor([&](const btConvexShape& piece) {
    const auto found = test(piece);
    if (found && (!least || found->distance < least->distance)) least = found;
  });
  const Pose toLocal = pose.Inverse();
  // Bullet looks triangles up in the mesh's own space and hands them over in it, so `test` must
  // apply the pose itself.
  const Bounds local = region.Transformed(Trs(toLocal.position, toLocal.rotation, Vec3(1)));
  static_cast<const btConcaveShape&>(*geometry).processAllTriangles(&visitor, ToBullet(local.min), ToBullet(local.max));
  return least;
}

std::optional<Approach> Shape::Raycast(const Pose& pose, const Ray& ray, float maxDistance) const {
  if (geometry->getShapeType() == BOX_SHAPE_PROXYTYPE) {
    const btVector3 halfExtents = static_cast<const btBoxShape&>(*geometry).getHalfExtentsWithMargin();
    return RaycastBox(FromBullet(halfExtents), pose, ray, maxDistance);
  }
  auto hit = Sweep(pose, Sphere(0), {ray.origin, {}}, ray.direction, maxDistance);
  // A sweep that touches at its start has distance 0, which for a ray counts as no hit.
  return hit && hit->distance > 0 ? hit : std::nullopt;
}

std::optional<Approach> Shape::Sweep(const Pose& pose, const Shape& probe, const Pose& from, Vec3 direction,
                                     float maxDistance) const {
  const Bounds start = probe.BoundsAt(from);
  // Growing the target's bounds by the probe's extents turns the sweep of a box into the cast of
  // its centre. `direction` must have unit length for the span to be in distances.
  const RaySpan span({start.Center(), direction}, Grown(BoundsAt(pose), start.Extents()), maxDistance);
  if (span.IsEmpty()) return std::nullopt;
  // Covers the probe from first to last meeting of the bounds; beyond `leave` nothing can be hit,
  // so `Advance` stops there too.
  Bounds region = Bounds::FromCenter(start.Center() + direction * span.enter, start.Size());
  region.Encapsulate(Bounds::FromCenter(start.Center() + direction * span.leave, start.Size()));
  return Least(pose, region, [&](const btConvexShape& piece) {
    return Advance(piece, ToBullet(pose), probe.Convex(), ToBullet(from), direction, span.leave);
  });
}

std::optional<Approach> Shape::Nearest(const Pose& pose, const Shape& probe, const Pose& at, float reach) const {
  return Least(pose, Grown(probe.BoundsAt(at), Vec3(reach)), [&](const btConvexShape& piece) {
    const Approach gap = Separation(piece, ToBullet(pose), probe.Convex(), ToBullet(at));
    // Overlaps are negative and so always within a `reach` of 0 or more; among triangles the
    // deepest wins.
    return gap.distance <= reach ? std::optional(gap) : std::nullopt;
  });
}

}  // namespace engine::internal
