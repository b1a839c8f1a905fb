#include "engine/physics/internal/near_pairs.h"

#include <algorithm>
#include <optional>

#include "engine/physics/internal/actor.h"

namespace engine::internal {
namespace {

/// A sphere or a capsule as Bullet holds it: the segment of its core, in the world, and its radius.
struct Rounded {
  btVector3 from, to;
  btScalar radius;
};

std::optional<Rounded> RoundedOf(const btCollisionObject& object) {
  const btCollisionShape& shape = *object.getCollisionShape();
  const btTransform& transform = object.getWorldTransform();
  if (shape.getShapeType() == SPHERE_SHAPE_PROXYTYPE) {
    return Rounded{transform.getOrigin(), transform.getOrigin(), static_cast<const btSphereShape&>(shape).getRadius()};
  }
  if (shape.getShapeType() != CAPSULE_SHAPE_PROXYTYPE) return std::nullopt;
  const auto& capsule = static_cast<const btCapsuleShape&>(shape);
  const btVector3 half = transform.getBasis().getColumn(capsule.getUpAxis()) * capsule.getHalfHeight();
  return Rounded{transform.getOrigin() - half, transform.getOrigin() + half, capsule.getRadius()};
}

/// The least distance between two segments, either of which may be a point.
btScalar SegmentDistance(const btVector3& p1, const btVector3& q1, const btVector3& p2, const btVector3& q2) {
  constexpr btScalar kTiny = 1e-12f;
  const btVector3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
  const btScalar a = d1.length2(), e = d2.length2(), f = d2.dot(r);
  btScalar s = 0, t = 0;
  if (a <= kTiny && e <= kTiny) return r.length();
  if (a <= kTiny) {
    t = btClamped(f / e, btScalar(0), btScalar(1));
  } else {
    const btScalar c = d1.dot(r);
    if (e <= kTiny) {
      s = btClamped(-c / a, btScalar(0), btScalar(1));
    } else {
      const btScalar b = d1.dot(d2), denominator = a * e - b * b;
      s = denominator > kTiny ? btClamped((b * f - c * e) / denominator, btScalar(0), btScalar(1)) : 0;
      t = (b * s + f) / e;
      if (t < 0) {
        t = 0;
        s = btClamped(-c / a, btScalar(0), btScalar(1));
      } else if (t > 1) {
        t = 1;
        s = btClamped((b - c) / a, btScalar(0), btScalar(1));
      }
    }
  }
  return ((p1 + d1 * s) - (p2 + d2 * t)).length();
}

/// Beyond Bullet's own tolerances, so that a pair that it might still have touched is always left to it.
constexpr btScalar kApartSlack = 0.005f;

bool HasPoints(btCollisionAlgorithm& algorithm) {
  static thread_local btManifoldArray manifolds;
  manifolds.resize(0);
  algorithm.getAllContactManifolds(manifolds);
  for (int i = 0; i < manifolds.size(); ++i) {
    if (manifolds[i]->getNumContacts() > 0) return true;
  }
  return false;
}

}  // namespace

void TestPairUnlessApart(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
  // A pair is always tested on first meeting, which gives it its manifold: Bullet wakes whatever shares one with a
  // moving kinematic body, points or none, and numbers the manifolds in the order they were made.
  if (!pair.m_algorithm) return btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
  const auto& first = *static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
  const auto& second = *static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
  const auto a = RoundedOf(first);
  const auto b = RoundedOf(second);
  if (a && b) {
    const btScalar gap = SegmentDistance(a->from, a->to, b->from, b->to) - a->radius - b->radius;
    const btScalar kept =
        std::max({gContactBreakingThreshold, Actor::Of(first).breakingThreshold, Actor::Of(second).breakingThreshold});
    if (gap > kept + kApartSlack && !HasPoints(*pair.m_algorithm)) return;
  }
  btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
}

}  // namespace engine::internal
