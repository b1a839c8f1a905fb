/*
 * Tests the contacts of balls and capsules with boxes. BallOnBox and NearestOnSegment are called
 * directly and held against worked numbers and a dense sampling; RoundOnBoxAlgorithm runs inside a
 * Bullet dispatcher. Pair wraps such a dispatcher, either with this algorithm registered or as
 * Bullet sets it up, so that one scene can go through both and the results be compared. The random
 * scenes use fixed seeds, so that a failing trial can be run again.
 */
#include "engine/physics/internal/round_on_box.h"

#include <btBulletDynamicsCommon.h>
#include <gtest/gtest.h>

#include <random>

#include "physics_test.h"

namespace engine::internal {
namespace {

// Half extents, different on each axis so that mixed-up axes give wrong numbers.
const btVector3 kHalf(1, 0.5f, 2);

TEST(BallOnBoxTest, MeetsFacesEdgesAndCornersAndLeavesFromInsideByTheNearestFace) {
  struct Case {
    btVector3 center;
    btVector3 point;
    btVector3 normal;
    btScalar distance;
  };
  const btScalar diagonal = 1 / std::sqrt(btScalar(2));
  // The distance is the centre's gap less the radius of 0.1: 1 - 0.5 - 0.1 = 0.4 in the first
  // case. In the fourth the centre is inside, 0.8, 0.1 and 0.2 from the nearest X, Y and Z faces,
  // so Y is the way out and the distance is -0.1 - 0.1 = -0.2.
  const Case cases[] = {
      {{0, 1, 0}, {0, 0.5f, 0}, {0, 1, 0}, 0.4f},
      {{-1.3f, 0, 0.5f}, {-1, 0, 0.5f}, {-1, 0, 0}, 0.2f},
      {{2, 1.5f, 0}, {1, 0.5f, 0}, {diagonal, diagonal, 0}, std::sqrt(btScalar(2)) - 0.1f},
      {{0.2f, 0.4f, 1.8f}, {0.2f, 0.5f, 1.8f}, {0, 1, 0}, -0.2f},
      {{0.1f, -0.1f, -1.8f}, {0.1f, -0.1f, -2}, {0, 0, -1}, -0.3f},
  };
  for (const Case& test : cases) {
    const auto contact = BallOnBox(test.center, 0.1f, kHalf, 2);
    ASSERT_TRUE(contact) << test.center.x() << " " << test.center.y() << " " << test.center.z();
    EXPECT_LT((contact->point - test.point).length(), 1e-5f);
    EXPECT_LT((contact->normal - test.normal).length(), 1e-5f);
    EXPECT_NEAR(contact->distance, test.distance, 1e-5f);
  }
  // The last argument is the largest distance still reported: 0.63 - 0.5 - 0.1 = 0.03 is beyond
  // 0.02, while 0.01 is within it.
  EXPECT_FALSE(BallOnBox({0, 0.63f, 0}, 0.1f, kHalf, 0.02f));
  EXPECT_TRUE(BallOnBox({0, 0.61f, 0}, 0.1f, kHalf, 0.02f));
}

// Squared distance from the point to the box, summed over the axes on which the point lies
// outside; 0 for a point within.
btScalar GapSquared(const btVector3& point) {
  btScalar sum = 0;
  for (int axis = 0; axis < 3; ++axis) sum += std::pow(std::max(btFabs(point[axis]) - kHalf[axis], btScalar(0)), 2);
  return sum;
}

TEST(NearestOnSegmentTest, FindsTheLeastGapOfAnySegment) {
  std::mt19937 random(7);
  std::uniform_real_distribution<btScalar> coordinate(-3, 3);
  for (int trial = 0; trial < 500; ++trial) {
    const btVector3 from(coordinate(random), coordinate(random), coordinate(random));
    const btVector3 to(coordinate(random), coordinate(random), coordinate(random));
    const btScalar along = NearestOnSegment(from, to, kHalf);
    ASSERT_GE(along, 0);
    ASSERT_LE(along, 1);
    btScalar least = BT_LARGE_FLOAT;
    for (int step = 0; step <= 2000; ++step) least = std::min(least, GapSquared(from.lerp(to, step / 2000.0f)));
    // Compares gaps and not places, since several places on a segment may share the least gap.
    EXPECT_LE(GapSquared(from.lerp(to, along)), least + 1e-5f) << "trial " << trial;
  }
  // Through the box, the middle of the stretch inside.
  EXPECT_NEAR(NearestOnSegment({-3, 0, 0}, {1, 0, 0}, kHalf), 0.75f, 1e-5f);
  // Lying on a face, any point will do, and an end is given.
  const btScalar flat = NearestOnSegment({-0.5f, 0.6f, 0}, {0.5f, 0.6f, 0}, kHalf);
  EXPECT_TRUE(flat == 0 || flat == 1);
}

/// Runs the dispatcher's algorithm for the pair once and gives the points it leaves in a manifold that keeps points
/// as far as `reach` apart.
struct Pair {
  explicit Pair(bool ours) {
    if (ours) {
      // Bullet looks an algorithm up by both shape types in order, so pairs with the box first
      // need an entry of their own, marked as swapped. The dispatcher keeps the addresses of plain
      // and swapped, so a copied Pair would still point into the original.
      swapped.m_swapped = true;
      for (const int round : {SPHERE_SHAPE_PROXYTYPE, CAPSULE_SHAPE_PROXYTYPE}) {
        dispatcher.registerCollisionCreateFunc(round, BOX_SHAPE_PROXYTYPE, &plain);
        dispatcher.registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, round, &swapped);
      }
    }
  }

  std::vector<btManifoldPoint> Collide(btCollisionShape& round, const btTransform& roundPose, btBoxShape& boxShape,
                                       const btTransform& boxPose, bool boxFirst, btScalar reach = 0) {
    btRigidBody body(1, nullptr, &round);
    btCollisionObject box;
    box.setCollisionShape(&boxShape);
    // Each pose is given twice, to the object and to its wrapper. Bullet's manifold result uses
    // the object's transform to turn contact points into local ones, so the two must agree.
    body.setWorldTransform(roundPose);
    box.setWorldTransform(boxPose);
    btCollisionObjectWrapper roundWrap(nullptr, &round, &body, roundPose, -1, -1);
    btCollisionObjectWrapper boxWrap(nullptr, &boxShape, &box, boxPose, -1, -1);
    const btCollisionObjectWrapper* first = boxFirst ? &boxWrap : &roundWrap;
    const btCollisionObjectWrapper* second = boxFirst ? &roundWrap : &boxWrap;
    btPersistentManifold* manifold =
        dispatcher.getNewManifold(first->getCollisionObject(), second->getCollisionObject());
    // Bullet drops points farther apart than this threshold; a reach of 0 leaves the manifold's
    // own value.
    if (reach > 0) manifold->setContactBreakingThreshold(reach);
    btCollisionAlgorithm* algorithm = dispatcher.findAlgorithm(first, second, manifold, BT_CONTACT_POINT_ALGORITHMS);
    btManifoldResult result(first, second);
    result.setPersistentManifold(manifold);
    algorithm->processCollision(first, second, btDispatcherInfo(), &result);
    std::vector<btManifoldPoint> points;
    for (int i = 0; i < manifold->getNumContacts(); ++i) {
      btManifoldPoint point = manifold->getContactPoint(i);
      // Always as seen from the box.
      if (manifold->getBody1() != &box) {
        // Bullet's normal points from body 1 to body 0. When the box is body 0 the normal has to
        // be turned round, and the point on the box is the one on A.
        point.m_normalWorldOnB = -point.m_normalWorldOnB;
        point.m_positionWorldOnB = point.m_positionWorldOnA;
      }
      points.push_back(point);
    }
    // The dispatcher frees only the memory, so the destructor is called by hand first. The
    // manifold goes last because the algorithm was given it; the points are copies and outlive it.
    algorithm->~btCollisionAlgorithm();
    dispatcher.freeCollisionAlgorithm(algorithm);
    dispatcher.releaseManifold(manifold);
    return points;
  }

  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher{&configuration};
  RoundOnBoxAlgorithm::CreateFunc plain;
  RoundOnBoxAlgorithm::CreateFunc swapped;
};

// The point with the smallest distance, or null for an empty list. The pointer leads into the
// caller's vector, which must outlive it.
const btManifoldPoint* Deepest(const std::vector<btManifoldPoint>& points) {
  const auto deepest = std::ranges::min_element(points, {}, &btManifoldPoint::getDistance);
  return deepest == points.end() ? nullptr : &*deepest;
}

TEST(RoundOnBoxAlgorithmTest, AgreesWithBulletsGeneralSearchEitherWayRound) {
  btBoxShape box(kHalf);
  // Bullet's search rounds a box's edges by its margin.
  box.setMargin(1e-4f);
  btSphereShape sphere(0.1f);
  btCapsuleShapeX capsule(0.1f, 0.6f);
  std::mt19937 random(11);
  std::uniform_real_distribution<btScalar> offset(-1.6f, 1.6f);
  std::uniform_real_distribution<btScalar> angle(-SIMD_PI, SIMD_PI);
  Pair ours(true);
  Pair bullets(false);
  int compared = 0;
  for (int trial = 0; trial < 400; ++trial) {
    // Shape and order go by trial % 2 and trial % 3, so any six trials in a row try both shapes on
    // either side.
    btCollisionShape& round = trial % 2 ? static_cast<btCollisionShape&>(capsule) : sphere;
    const btTransform boxPose(btQuaternion(angle(random), angle(random), angle(random)),
                              btVector3(offset(random), offset(random), offset(random)));
    // Just off a face, an edge or a corner, or overlapping it without the centre going in.
    btVector3 local(offset(random) * kHalf.x(), offset(random) * kHalf.y(), offset(random) * kHalf.z());
    const btTransform roundPose(btQuaternion(angle(random), angle(random), angle(random)), boxPose * local);
    const bool boxFirst = trial % 3 == 0;
    const auto expected = bullets.Collide(round, roundPose, box, boxPose, boxFirst, 0.5f);
    const auto actual = ours.Collide(round, roundPose, box, boxPose, boxFirst, 0.5f);
    const btManifoldPoint* want = Deepest(expected);
    const btManifoldPoint* got = Deepest(actual);
    // Bullet's search for the depth of an overlap takes another road once the core shapes meet.
    const btScalar core = round.getShapeType() == SPHERE_SHAPE_PROXYTYPE ? sphere.getRadius() : capsule.getRadius();
    // Both radii are 0.1, so contacts deeper than 0.09 are left out.
    if (want && want->getDistance() < -core + 0.01f) continue;
    if (!want || !got) {
      // Only at the edge of the reach may one of them see a contact that the other does not.
      if (want || got) EXPECT_GT((want ? want : got)->getDistance(), 0.5f - 1e-3f) << "trial " << trial;
      continue;
    }
    ++compared;
    EXPECT_NEAR(got->getDistance(), want->getDistance(), 2e-3f) << "trial " << trial;
    EXPECT_GT(got->m_normalWorldOnB.dot(want->m_normalWorldOnB), 0.99f) << "trial " << trial;
    EXPECT_LT((got->getPositionWorldOnB() - want->getPositionWorldOnB()).length(), 0.02f) << "trial " << trial;
  }
  // Fails a run in which so many trials were skipped that hardly anything was compared.
  EXPECT_GT(compared, 40);
}

TEST(RoundOnBoxAlgorithmTest, ACapsuleLyingOnAFaceTouchesItAtBothEnds) {
  btBoxShape floor(btVector3(5, 0.5f, 5));
  btCapsuleShapeX capsule(0.1f, 0.6f);
  Pair ours(true);
  const btTransform floorPose(btQuaternion::getIdentity(), btVector3(0, -0.5f, 0));
  // The floor's top is at 0 and the capsule's axis at 0.095, so the distance is 0.095 - 0.1 =
  // -0.005. Bullet measures the height of 0.6 between the end centres, which puts the contacts at
  // X 0.7 and 1.3.
  const auto lying =
      ours.Collide(capsule, btTransform(btQuaternion::getIdentity(), btVector3(1, 0.095f, 0)), floor, floorPose, false);
  ASSERT_EQ(lying.size(), 2u);
  for (const btManifoldPoint& point : lying) {
    EXPECT_NEAR(point.getDistance(), -0.005f, 1e-5f);
    EXPECT_LT((point.m_normalWorldOnB - btVector3(0, 1, 0)).length(), 1e-5f);
  }
  EXPECT_NEAR(std::abs(lying[0].getPositionWorldOnB().x() - lying[1].getPositionWorldOnB().x()), 0.6f, 1e-5f);
}

TEST(RoundOnBoxAlgorithmTest, ACapsuleThroughAThinBoxIsPushedOutTheShortWay) {
  btBoxShape slab(btVector3(5, 0.1f, 5));
  btCapsuleShape upright(0.1f, 0.6f);
  // Taken alone, the lower end's centre at 0.28 - 0.3 = -0.02 is 0.08 from the slab's bottom face
  // and 0.12 from its top, and would leave downwards. The capsule has to be weighed as a whole.
  Pair ours(true);
  // The lower end's centre is just past the slab's middle: the way out is up (0.22), not down (0.78).
  for (const bool boxFirst : {false, true}) {
    const auto points = ours.Collide(upright, btTransform(btQuaternion::getIdentity(), btVector3(0, 0.28f, 0)), slab,
                                     btTransform::getIdentity(), boxFirst);
    ASSERT_FALSE(points.empty());
    for (const btManifoldPoint& point : points) EXPECT_GT(point.m_normalWorldOnB.y(), 0.99f) << point.getDistance();
  }
  // Lying across a wall, mostly on its +x side: the way out is +x.
  btBoxShape wall(btVector3(0.05f, 2, 2));
  btCapsuleShapeX lying(0.1f, 0.6f);
  for (const btScalar x : {0.2f, 0.22f, 0.25f}) {
    for (const bool boxFirst : {false, true}) {
      const auto points = ours.Collide(lying, btTransform(btQuaternion::getIdentity(), btVector3(x, 0, 0)), wall,
                                       btTransform::getIdentity(), boxFirst);
      ASSERT_FALSE(points.empty());
      for (const btManifoldPoint& point : points) EXPECT_GT(point.m_normalWorldOnB.x(), 0.99f) << "x " << x;
      // The end centre at x - 0.3 has to get to 0.05 + 0.1 = 0.15, a way of 0.45 - x. For x = 0.2
      // that is 0.25, against 0.65 towards the other side.
      EXPECT_NEAR(Deepest(points)->getDistance(), x - 0.45f, 1e-4f) << "x " << x;
    }
  }
}

}  // namespace
}  // namespace engine::internal
