/*
 * Finds the contacts of a sphere or capsule with a box by treating the round shape as a segment
 * with a radius in the box's own space. `processCollision` asks `NearestOnSegment` for the closest
 * place: if that lies in the box, `LeaveThroughFace` picks one face for the whole shape, and
 * otherwise `BallOnBox` is run at the ends and perhaps once between them. The results go back to
 * world space and into the manifold that the constructor was given or asked for.
 */
#include "engine/physics/internal/round_on_box.h"

#include <algorithm>
#include <array>

namespace engine::internal {
namespace {

/// A point of the segment this near either end is left to that end's own contact.
constexpr btScalar kEndShare = 0.01f;

// Only axes on which the point is past a face add to the sum, so a point in or on the box gives
// exactly 0, which `processCollision` tests for. With half extents (1, 1, 1), the point (3, 0, 2)
// gives 4 + 1 = 5.
btScalar DistanceSquared(const btVector3& point, const btVector3& halfExtents) {
  btScalar sum = 0;
  for (int axis = 0; axis < 3; ++axis) {
    const btScalar out = btFabs(point[axis]) - halfExtents[axis];
    if (out > 0) sum += out * out;
  }
  return sum;
}

/// For a segment whose line has gone into the box, where each end on its own might leave by another face: the whole
/// shape leaves through the one face that it reaches past least, and its ends within reach touch that face.
int LeaveThroughFace(const btVector3& from, const btVector3& to, btScalar radius, const btVector3& halfExtents,
                     btScalar reach, std::array<BoxContact, 3>& contacts) {
  int face = 0;
  btScalar side = 1;
  btScalar least = BT_LARGE_FLOAT;
  for (int axis = 0; axis < 3; ++axis) {
    for (const btScalar sign : {btScalar(1), btScalar(-1)}) {
      // How far the shape must move along this direction before its lowest end clears the face.
      // With half extent 1, radius 0.5 and ends at 0.8 and 2, leaving by the positive face takes
      // 0.7 and by the negative one 3.5.
      const btScalar depth = halfExtents[axis] + radius - std::min(sign * from[axis], sign * to[axis]);
      if (depth < least) {
        least = depth;
        face = axis;
        side = sign;
      }
    }
  }
  btVector3 normal(0, 0, 0);
  normal[face] = side;
  int count = 0;
  // A sphere has both ends in one place and must give only one contact.
  for (int end = 0; end < (to == from ? 1 : 2); ++end) {
    btVector3 point = end == 0 ? from : to;
    // The deeper end comes to minus `least`; the other may stand far outside, and is dropped if
    // beyond reach.
    const btScalar distance = side * point[face] - halfExtents[face] - radius;
    if (distance > reach) continue;
    point[face] = side * halfExtents[face];
    contacts[count++] = {point, normal, distance};
  }
  return count;
}

}  // namespace

std::optional<BoxContact> BallOnBox(const btVector3& center, btScalar radius, const btVector3& halfExtents,
                                    btScalar reach) {
  btVector3 nearest;
  for (int axis = 0; axis < 3; ++axis) nearest[axis] = std::clamp(center[axis], -halfExtents[axis], halfExtents[axis]);
  const btVector3 out = center - nearest;
  const btScalar length = out.length();
  // Off the box, the way out from the nearest point is the normal. A centre at height 1.4 over a
  // face at 1, with radius 0.5, has length 0.4 and distance -0.1.
  if (length > SIMD_EPSILON) {
    const btScalar distance = length - radius;
    if (distance > reach) return std::nullopt;
    return BoxContact{nearest, out / length, distance};
  }

  // A centre in the box clamps to itself and leaves no direction to follow, so the face with the
  // least room left is taken. In a box of half extents 1, the centre (0.2, -0.7, 0) has 0.8, 0.3
  // and 1 to spare and leaves by -y.
  int face = 0;
  for (int axis = 1; axis < 3; ++axis) {
    if (halfExtents[axis] - btFabs(center[axis]) < halfExtents[face] - btFabs(center[face])) face = axis;
  }
  btVector3 normal(0, 0, 0);
  normal[face] = center[face] < 0 ? -1 : 1;
  btVector3 point = center;
  point[face] = normal[face] * halfExtents[face];
  return BoxContact{point, normal, btFabs(center[face]) - halfExtents[face] - radius};
}

btScalar NearestOnSegment(const btVector3& from, const btVector3& to, const btVector3& halfExtents) {
  // Along the segment the squared distance is convex, and a quadratic between the places where the segment crosses
  // the plane of a face; the least of the quadratics' least values is the answer.
  const btVector3 way = to - from;
  // Room for both ends and two crossings on each of three axes; only the first `count` are sorted
  // and read.
  std::array<btScalar, 8> cuts{0, 1};
  int count = 2;
  for (int axis = 0; axis < 3; ++axis) {
    // Along such an axis the segment hardly moves, and dividing by its way would give no usable
    // crossing.
    if (btFabs(way[axis]) <= SIMD_EPSILON) continue;
    for (const btScalar side : {-halfExtents[axis], halfExtents[axis]}) {
      const btScalar at = (side - from[axis]) / way[axis];
      if (at > 0 && at < 1) cuts[count++] = at;
    }
  }
  std::sort(cuts.begin(), cuts.begin() + count);

  btScalar best = 0;
  btScalar least = BT_LARGE_FLOAT;
  btScalar insideFrom = -1;
  btScalar insideTo = -1;
  for (int piece = 0; piece + 1 < count; ++piece) {
    const btScalar start = cuts[piece];
    const btScalar end = cuts[piece + 1];
    // Crossings coincide where the segment passes through an edge or a corner, which leaves a
    // piece without length.
    if (end <= start) continue;
    // No face plane is crossed within a piece, so its middle tells for all of it which axes are
    // outside.
    const btVector3 middle = from + way * ((start + end) / 2);
    btScalar slope = 0;
    btScalar curve = 0;
    bool inside = true;
    for (int axis = 0; axis < 3; ++axis) {
      if (btFabs(middle[axis]) <= halfExtents[axis]) continue;
      inside = false;
      const btScalar face = middle[axis] > 0 ? halfExtents[axis] : -halfExtents[axis];
      // Each outside axis adds (from - face + way * t)² to the squared distance; the sum is least
      // at t = -slope / curve.
      slope += (from[axis] - face) * way[axis];
      curve += way[axis] * way[axis];
    }
    if (inside) {
      // The box is convex, so the inside pieces adjoin, and the first start and last end bound the
      // whole stretch. From x = -2 to 4 through half extent 1 it runs from 1/6 to 1/2, and the
      // answer is 1/3.
      if (insideFrom < 0) insideFrom = start;
      insideTo = end;
      continue;
    }
    // With no curve the distance is constant over the piece, as for a segment parallel to a face,
    // and its start will do.
    const btScalar at = curve > 0 ? std::clamp(-slope / curve, start, end) : start;
    const btScalar distance = DistanceSquared(from + way * at, halfExtents);
    if (distance < least) {
      least = distance;
      best = at;
    }
  }
  return insideFrom >= 0 ? (insideFrom + insideTo) / 2 : best;
}

RoundOnBoxAlgorithm::RoundOnBoxAlgorithm(const btCollisionAlgorithmConstructionInfo& info,
                                         const btCollisionObjectWrapper* first, const btCollisionObjectWrapper* second,
                                         bool boxFirst)
    : btActivatingCollisionAlgorithm(info, first, second), manifold(info.m_manifold), boxFirst(boxFirst) {
  // A manifold passed in is used but not owned. If there is none and the dispatcher wants no
  // collision for the pair, it stays null and `processCollision` does nothing.
  if (manifold || !m_dispatcher->needsCollision(first->getCollisionObject(), second->getCollisionObject())) return;
  manifold = m_dispatcher->getNewManifold(first->getCollisionObject(), second->getCollisionObject());
  ownsManifold = true;
}

RoundOnBoxAlgorithm::~RoundOnBoxAlgorithm() {
  // A manifold that was passed in belongs to whoever made it.
  if (ownsManifold && manifold) m_dispatcher->releaseManifold(manifold);
}

void RoundOnBoxAlgorithm::processCollision(const btCollisionObjectWrapper* first,
                                           const btCollisionObjectWrapper* second, const btDispatcherInfo&,
                                           btManifoldResult* result) {
  if (!manifold) return;
  const btCollisionObjectWrapper& boxWrap = *(boxFirst ? first : second);
  const btCollisionObjectWrapper& roundWrap = *(boxFirst ? second : first);
  const btTransform& boxPose = boxWrap.getWorldTransform();
  const btTransform& roundPose = roundWrap.getWorldTransform();
  result->setPersistentManifold(manifold);

  // The round shape as a segment with a radius, in the box's space; a sphere's segment is a point.
  const btCollisionShape& shape = *roundWrap.getCollisionShape();
  btVector3 from = boxPose.invXform(roundPose.getOrigin());
  btVector3 to = from;
  btScalar radius = 0;
  if (shape.getShapeType() == CAPSULE_SHAPE_PROXYTYPE) {
    const auto& capsule = static_cast<const btCapsuleShape&>(shape);
    const btVector3 shaft = roundPose.getBasis().getColumn(capsule.getUpAxis()) * capsule.getHalfHeight();
    from = boxPose.invXform(roundPose.getOrigin() - shaft);
    to = boxPose.invXform(roundPose.getOrigin() + shaft);
    radius = capsule.getRadius();
  } else {
    radius = static_cast<const btSphereShape&>(shape).getRadius();
  }

  // Bullet stores the half extents of a box less its margin; the true surface has it added back.
  const btVector3 halfExtents = static_cast<const btBoxShape&>(*boxWrap.getCollisionShape()).getHalfExtentsWithMargin();
  // The manifold does not keep points further off than its breaking threshold, so there is no use
  // in making them.
  const btScalar reach = manifold->getContactBreakingThreshold() + result->m_closestPointDistanceThreshold;
  std::array<BoxContact, 3> contacts;
  int count = 0;
  const btScalar along = to == from ? 0 : NearestOnSegment(from, to, halfExtents);
  if (DistanceSquared(from.lerp(to, along), halfExtents) == 0) {
    count = LeaveThroughFace(from, to, radius, halfExtents, reach, contacts);
  } else {
    const auto touch = [&](const btVector3& center) {
      if (const auto contact = BallOnBox(center, radius, halfExtents, reach)) contacts[count++] = *contact;
    };
    touch(from);
    if (to != from) {
      touch(to);
      // Without the gap at either end, the same contact could be added twice.
      if (along > kEndShare && along < 1 - kEndShare) touch(from.lerp(to, along));
    }
  }
  // The manifold lets a point replace one that lies close by, so the deepest goes in last.
  std::sort(contacts.begin(), contacts.begin() + count,
            [](const BoxContact& a, const BoxContact& b) { return a.distance > b.distance; });
  // A contact's normal and point belong to the manifold's second body.
  const bool boxSecond = manifold->getBody1() == boxWrap.getCollisionObject();
  for (int i = 0; i < count; ++i) {
    const btVector3 normal = boxPose.getBasis() * contacts[i].normal;
    const btVector3 point = boxPose * contacts[i].point;
    if (boxSecond) {
      result->addContactPoint(normal, point, contacts[i].distance);
    } else {
      // With the box as first body, the normal turns round and the point moves to the round
      // shape's surface. For a ball of radius 0.5 centred 0.4 above a floor at 0, the distance is
      // -0.1 and the point goes from 0 to -0.1, the ball's lowest.
      result->addContactPoint(-normal, point + normal * contacts[i].distance, contacts[i].distance);
    }
  }
  // Updates the kept points to the present poses and drops those that have parted; a borrowed
  // manifold is left to its owner.
  if (ownsManifold) result->refreshContactPoints();
}

btCollisionAlgorithm* RoundOnBoxAlgorithm::CreateFunc::CreateCollisionAlgorithm(
    btCollisionAlgorithmConstructionInfo& info, const btCollisionObjectWrapper* first,
    const btCollisionObjectWrapper* second) {
  // The memory comes from the dispatcher, which also takes it back, hence the placement `new`.
  void* memory = info.m_dispatcher1->allocateCollisionAlgorithm(sizeof(RoundOnBoxAlgorithm));
  return new (memory) RoundOnBoxAlgorithm(info, first, second, m_swapped);
}

}  // namespace engine::internal
