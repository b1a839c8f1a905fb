#include "engine/physics/internal/broadphase.h"

#include <gtest/gtest.h>

#include <deque>
#include <random>

#include "engine/core/global.h"
#include "engine/physics/internal/actor.h"
#include "engine/physics/internal/simulation.h"
#include "pair_order.h"
#include "support/engine_test.h"

namespace engine::internal {
namespace {

const Role& RoleOf(const btBroadphaseProxy& proxy) {
  return Actor::Of(*static_cast<const btCollisionObject*>(proxy.m_clientObject)).role;
}

struct Filter : btOverlapFilterCallback {
  bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
    return RoleOf(*a).Meets(RoleOf(*b));
  }
};

/// Boxes that wander about a small room, some of them jumping now and then and some standing still for a while, so
/// that leaves are grown, fitted anew, and taken into the fixed tree and out of it again.
class Wanderers {
 public:
  explicit Wanderers(std::size_t count) : places(count), random(7) {
    std::uniform_real_distribution<float> anywhere(-2, 2);
    for (btVector3& place : places) place = {anywhere(random), anywhere(random), anywhere(random)};
  }

  std::size_t Count() const { return places.size(); }
  btVector3 Min(std::size_t i) const { return places[i] - btVector3(0.3f, 0.3f, 0.3f); }
  btVector3 Max(std::size_t i) const { return places[i] + btVector3(0.3f, 0.3f, 0.3f); }

  /// The next step's moves; false for one that stays where it is.
  std::vector<bool> Step() {
    std::vector<bool> moved;
    std::uniform_int_distribution<int> choice(0, 99);
    std::uniform_real_distribution<float> nudge(-0.04f, 0.04f);
    std::uniform_real_distribution<float> anywhere(-2, 2);
    for (btVector3& place : places) {
      const int roll = choice(random);
      moved.push_back(roll >= 30);
      if (roll >= 97) {
        place = {anywhere(random), anywhere(random), anywhere(random)};
      } else if (roll >= 30) {
        place += btVector3(nudge(random), nudge(random), nudge(random));
        place.setMax({-2, -2, -2});
        place.setMin({2, 2, 2});
      }
    }
    return moved;
  }

 private:
  std::vector<btVector3> places;
  std::mt19937 random;
};

class BroadphaseTest : public testing_support::EngineTest {
 protected:
  btBroadphaseProxy* Create(btBroadphaseInterface& broadphase, Wanderers& boxes, std::size_t i, Actor& actor) {
    return broadphase.createProxy(boxes.Min(i), boxes.Max(i), BOX_SHAPE_PROXYTYPE, &actor.object, -1, -1, &dispatcher);
  }

  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher{&configuration};
  Filter filter;
};

// Where no figures are in the crowd, the world must step exactly as on Bullet's own broadphase: the same pairs, made
// and dropped in the same order, as that is the order in which the solver meets contacts.
TEST_F(BroadphaseTest, WithoutACrowdPairsInTheOrderOfBulletsOwn) {
  constexpr std::size_t kBoxes = 60;
  Wanderers boxes(kBoxes);
  std::deque<Actor> actors(kBoxes);
  for (std::size_t i = 0; i < kBoxes; ++i) {
    actors[i].role.kind = i % 5 == 0 ? Role::Kind::Kinematic : Role::Kind::Dynamic;
    actors[i].role.assembly = static_cast<int>(i % 7);
    actors[i].role.layers = actors[i].role.meetsLayers = LayerMask::All();
  }
  btHashedOverlappingPairCache bulletsCache;
  bulletsCache.setOverlapFilterCallback(&filter);
  btDbvtBroadphase bullets(&bulletsCache);
  Broadphase ours;
  ours.getOverlappingPairCache()->setOverlapFilterCallback(&filter);
  // Leaves are given room to move on ahead of their boxes.
  bullets.setVelocityPrediction(0.5f);
  ours.setVelocityPrediction(0.5f);

  std::vector<btBroadphaseProxy*> bulletsProxies;
  std::vector<btBroadphaseProxy*> ourProxies;
  for (std::size_t i = 0; i < kBoxes; ++i) {
    bulletsProxies.push_back(Create(bullets, boxes, i, actors[i]));
    ourProxies.push_back(Create(ours, boxes, i, actors[i]));
  }
  std::size_t dropped = 0;
  for (int step = 0; step < 400; ++step) {
    const std::vector<bool> moved = boxes.Step();
    for (std::size_t i = 0; i < kBoxes; ++i) {
      // The world tells it of some that have not moved, too.
      if (!moved[i] && (i + step) % 4 != 0) continue;
      bullets.setAabb(bulletsProxies[i], boxes.Min(i), boxes.Max(i), &dispatcher);
      ours.setAabb(ourProxies[i], boxes.Min(i), boxes.Max(i), &dispatcher);
    }
    // Now and then one leaves the world and comes back.
    if (step % 9 == 0) {
      const std::size_t i = step % kBoxes;
      bullets.destroyProxy(bulletsProxies[i], &dispatcher);
      ours.destroyProxy(ourProxies[i], &dispatcher);
      bulletsProxies[i] = Create(bullets, boxes, i, actors[i]);
      ourProxies[i] = Create(ours, boxes, i, actors[i]);
    }
    ASSERT_EQ(ours.m_newpairs, bullets.m_newpairs) << "step " << step;
    ASSERT_EQ(ours.m_updates_call, bullets.m_updates_call) << "step " << step;
    ASSERT_EQ(ours.m_updates_done, bullets.m_updates_done) << "step " << step;
    ASSERT_EQ(ours.m_needcleanup, bullets.m_needcleanup) << "step " << step;
    for (const int set : {btDbvtBroadphase::DYNAMIC_SET, btDbvtBroadphase::FIXED_SET}) {
      ASSERT_EQ(ours.m_sets[set].m_leaves, bullets.m_sets[set].m_leaves) << "step " << step;
    }
    const std::size_t before = bulletsCache.getNumOverlappingPairs();
    bullets.calculateOverlappingPairs(&dispatcher);
    ours.calculateOverlappingPairs(&dispatcher);
    dropped += before - bulletsCache.getNumOverlappingPairs();
    ASSERT_EQ(InOrder(*ours.getOverlappingPairCache()), InOrder(bulletsCache)) << "step " << step;
  }
  // The boxes did meet and part, and some were fixed.
  EXPECT_GT(bulletsCache.getNumOverlappingPairs(), 30);
  EXPECT_GT(dropped, 200u);
  EXPECT_GT(bullets.m_sets[btDbvtBroadphase::FIXED_SET].m_leaves, 0);

  for (std::size_t i = 0; i < kBoxes; ++i) {
    bullets.destroyProxy(bulletsProxies[i], &dispatcher);
    ours.destroyProxy(ourProxies[i], &dispatcher);
  }
}

// With parts of figures in the crowd's own tree, every two leaves that overlap and meet must have their pair, after
// every step, whichever trees they are in and however they got there.
TEST_F(BroadphaseTest, EveryTwoThatOverlapAndMeetArePaired) {
  constexpr std::size_t kBoxes = 60;
  Wanderers boxes(kBoxes);
  std::deque<Actor> actors(kBoxes);
  for (std::size_t i = 0; i < kBoxes; ++i) {
    Role& role = actors[i].role;
    role.figure = i % 3 != 2;
    role.kind = i % 3 == 0 ? Role::Kind::Kinematic : Role::Kind::Dynamic;
    if (i % 10 == 9) role.kind = Role::Kind::Scenery;
    role.assembly = static_cast<int>(i / 6);
    role.layers = role.meetsLayers = LayerMask::All();
  }
  Broadphase broadphase;
  btOverlappingPairCache& cache = *broadphase.getOverlappingPairCache();
  cache.setOverlapFilterCallback(&filter);
  std::vector<btBroadphaseProxy*> proxies;
  for (std::size_t i = 0; i < kBoxes; ++i) proxies.push_back(Create(broadphase, boxes, i, actors[i]));
  EXPECT_GT(broadphase.CrowdSize(), 10);

  std::size_t checked = 0;
  for (int step = 0; step < 300; ++step) {
    const std::vector<bool> moved = boxes.Step();
    for (std::size_t i = 0; i < kBoxes; ++i) {
      if (moved[i]) broadphase.setAabb(proxies[i], boxes.Min(i), boxes.Max(i), &dispatcher);
    }
    if (step % 11 == 0) {
      const std::size_t i = step % kBoxes;
      broadphase.destroyProxy(proxies[i], &dispatcher);
      proxies[i] = Create(broadphase, boxes, i, actors[i]);
    }
    broadphase.calculateOverlappingPairs(&dispatcher);

    for (std::size_t i = 0; i < kBoxes; ++i) {
      for (std::size_t j = i + 1; j < kBoxes; ++j) {
        const auto& a = *static_cast<btDbvtProxy*>(proxies[i]);
        const auto& b = *static_cast<btDbvtProxy*>(proxies[j]);
        const bool paired = cache.findPair(proxies[i], proxies[j]) != nullptr;
        if (!RoleOf(a).Meets(RoleOf(b))) {
          ASSERT_FALSE(paired) << "step " << step << ", boxes " << i << " and " << j;
        } else if (Intersect(a.leaf->volume, b.leaf->volume)) {
          ASSERT_TRUE(paired) << "step " << step << ", boxes " << i << " and " << j;
          ++checked;
        }
      }
    }
  }
  EXPECT_GT(checked, 3000u);
  for (btBroadphaseProxy* proxy : proxies) broadphase.destroyProxy(proxy, &dispatcher);
}

// One that moves meets the leaves of Bullet's fixed tree first, then those of its moving one, then the crowd's.
TEST_F(BroadphaseTest, OneThatMovesIsPairedWithTheFixedTheMovingAndTheCrowdInThatOrder) {
  std::deque<Actor> actors(4);
  for (int i = 0; i < 4; ++i) {
    actors[i].role.layers = actors[i].role.meetsLayers = LayerMask::All();
    actors[i].role.assembly = i + 1;
  }
  Actor& resting = actors[0];
  Actor& moving = actors[1];
  moving.role.kind = Role::Kind::Dynamic;
  Actor& walking = actors[2];
  walking.role.kind = Role::Kind::Kinematic;
  walking.role.figure = true;
  Actor& mover = actors[3];
  mover.role.kind = Role::Kind::Dynamic;

  Broadphase broadphase;
  btOverlappingPairCache& cache = *broadphase.getOverlappingPairCache();
  cache.setOverlapFilterCallback(&filter);
  const auto create = [&](Actor& actor, float x) {
    return broadphase.createProxy({x, 0, 0}, {x + 1, 1, 1}, BOX_SHAPE_PROXYTYPE, &actor.object, -1, -1, &dispatcher);
  };
  btBroadphaseProxy* restingProxy = create(resting, 0);
  btBroadphaseProxy* movingProxy = create(moving, 2);
  btBroadphaseProxy* walkingProxy = create(walking, 4);
  btBroadphaseProxy* moverProxy = create(mover, 20);
  for (int step = 0; step < 3; ++step) {
    broadphase.setAabb(movingProxy, {2, 0, 0}, {3, 1, 1}, &dispatcher);
    broadphase.setAabb(moverProxy, {20, 0, 0}, {21, 1, 1}, &dispatcher);
    broadphase.calculateOverlappingPairs(&dispatcher);
  }
  ASSERT_EQ(static_cast<btDbvtProxy*>(restingProxy)->stage, btDbvtBroadphase::STAGECOUNT);
  ASSERT_NE(static_cast<btDbvtProxy*>(movingProxy)->stage, btDbvtBroadphase::STAGECOUNT);
  ASSERT_EQ(broadphase.CrowdSize(), 1);
  ASSERT_EQ(cache.getNumOverlappingPairs(), 0);

  broadphase.setAabb(moverProxy, {0.5f, 0, 0}, {4.5f, 1, 1}, &dispatcher);
  const int uid = moverProxy->getUid();
  EXPECT_EQ(InOrder(cache),
            (Pairs{{restingProxy->getUid(), uid}, {movingProxy->getUid(), uid}, {walkingProxy->getUid(), uid}}));
  for (btBroadphaseProxy* proxy : {restingProxy, movingProxy, walkingProxy, moverProxy}) {
    broadphase.destroyProxy(proxy, &dispatcher);
  }
}

// The broadphase asks whether two meet in whichever order they come, so the answer must not hang on it, even where
// the settings keep layers apart only one way round.
TEST_F(BroadphaseTest, WhetherTwoMeetIsTheSameEitherWayRound) {
  WriteContent(
      "configs/physics.json",
      R"({"$type": "PhysicsSettings", "ignoredLayers": {"Bullet": ["Default", "NPC"], "NPC": ["Character"]}})");
  StartEngine();
  const Simulation& simulation = Global<Simulation>();
  const std::vector<std::vector<std::string>> layerSets = {
      {"Default"}, {"Bullet"}, {"NPC"}, {"Character"}, {"Default", "Bullet"}, {"NPC", "Character"}};
  std::vector<Role> roles;
  for (const Role::Kind kind :
       {Role::Kind::Scenery, Role::Kind::Kinematic, Role::Kind::Dynamic, Role::Kind::Trigger, Role::Kind::Mover}) {
    for (const bool figure : {false, true}) {
      for (const int assembly : {0, 1}) {
        for (const auto& names : layerSets) {
          Role& role = roles.emplace_back(Role{.kind = kind, .assembly = assembly, .figure = figure});
          for (const std::string& name : names) {
            const int layer = LayerByName(name);
            ASSERT_GE(layer, 0) << name;
            role.layers = role.layers | LayerMask{1u << layer};
            role.meetsLayers = role.meetsLayers | simulation.LayersMeeting(layer);
          }
        }
      }
    }
  }
  int meeting = 0;
  for (const Role& a : roles) {
    for (const Role& b : roles) {
      ASSERT_EQ(a.Meets(b), b.Meets(a));
      meeting += a.Meets(b);
    }
  }
  EXPECT_GT(meeting, 0);
  EXPECT_LT(meeting, static_cast<int>(roles.size() * roles.size()));
}

}  // namespace
}  // namespace engine::internal
