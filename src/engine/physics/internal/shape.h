#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>

#include "engine/physics/internal/pose.h"

class btCollisionShape;
class btConvexShape;

namespace engine::internal {

/// Where something meets a shape: a point on that shape, and its outward normal there.
struct Approach {
  Vec3 point;
  Vec3 normal;
  /// The gap, negative for an overlap; or, for a cast, the way travelled.
  float distance = 0;
};

/// Geometry at its final size, and the exact tests on it. Copies share the geometry. A `probe` is always convex.
class Shape {
 public:
  /// Colliders stay above this size, so that a node scaled to nothing still has a shape the solver can work with.
  static constexpr float kLeastSize = 0.002f;

  Shape() = default;
  static Shape Box(Vec3 halfExtents);
  static Shape Sphere(float radius);
  /// `axis` is 0, 1 or 2, and `height` runs from tip to tip.
  static Shape Capsule(float radius, float height, int axis);
  static Shape Hull(std::span<const Vec3> points);
  /// Three corners a triangle, and at least one triangle.
  static Shape Triangles(std::span<const Vec3> corners);

  btCollisionShape* Get() const { return geometry.get(); }
  /// Half its least width: how far it can move in a step without leaving a gap behind.
  float Thickness() const { return thickness; }
  Bounds BoundsAt(const Pose& pose) const;

  /// Nothing for a ray that starts inside.
  std::optional<Approach> Raycast(const Pose& pose, const Ray& ray, float maxDistance) const;
  /// Moves `probe` along a unit `direction` until it touches. The distance is 0 if it does from the start.
  std::optional<Approach> Sweep(const Pose& pose, const Shape& probe, const Pose& from, Vec3 direction,
                                float maxDistance) const;
  /// The nearest or deepest approach of `probe`, if the gap is at most `reach`.
  std::optional<Approach> Nearest(const Pose& pose, const Shape& probe, const Pose& at, float reach = 0) const;

 private:
  using PieceTest = std::function<std::optional<Approach>(const btConvexShape&)>;

  explicit Shape(std::shared_ptr<btCollisionShape> geometry);
  const btConvexShape& Convex() const;
  /// The least result of `test` over the convex pieces that lie in `region` of the world.
  std::optional<Approach> Least(const Pose& pose, const Bounds& region, const PieceTest& test) const;

  std::shared_ptr<btCollisionShape> geometry;
  float thickness = 0;
};

/// The stretch of a ray that lies within a box, cut to [0, maxDistance].
struct RaySpan {
  RaySpan(const Ray& ray, const Bounds& box, float maxDistance);
  bool IsEmpty() const { return enter > leave; }

  float enter = 0;
  float leave = 0;
  /// The axis of the face that it enters by; -1 if it starts inside.
  int axis = -1;
};

inline Bounds Grown(const Bounds& box, Vec3 by) { return {box.min - by, box.max + by}; }

/// `Bounds::Intersects`, inline for the loops that run it over all the scenery.
inline bool Overlap(const Bounds& a, const Bounds& b) {
  return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.z <= b.max.z && b.min.z <= a.max.z && a.min.y <= b.max.y &&
         b.min.y <= a.max.y;
}

}  // namespace engine::internal
