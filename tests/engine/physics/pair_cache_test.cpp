#include "engine/physics/internal/pair_cache.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <random>
#include <set>

#include "engine/physics/internal/actor.h"
#include "pair_order.h"
#include "support/engine_test.h"

namespace engine::internal {
namespace {

/// Stands in for what a pair holds on to, and writes down when it is let go.
class Algorithm : public btCollisionAlgorithm {
 public:
  Algorithm(int id, std::vector<int>& freed) : id(id), freed(freed) {}
  ~Algorithm() override { freed.push_back(id); }
  void processCollision(const btCollisionObjectWrapper*, const btCollisionObjectWrapper*, const btDispatcherInfo&,
                        btManifoldResult*) override {}
  btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&,
                                 btManifoldResult*) override {
    return 1;
  }
  void getAllContactManifolds(btManifoldArray&) override {}

  int id;
  std::vector<int>& freed;
};

/// The algorithms' memory belongs to the test.
struct Dispatcher : btCollisionDispatcher {
  using btCollisionDispatcher::btCollisionDispatcher;
  void freeCollisionAlgorithm(void*) override {}
};

class PairCacheTest : public testing_support::EngineTest {};

// The cache must leave Bullet's array exactly as Bullet's own would, in its order too, as the order of the pairs is
// the order in which the solver meets contacts.
TEST_F(PairCacheTest, DropsAndCleansAProxysPairsInTheOrderOfBulletsOwnCache) {
  constexpr int kProxies = 30;
  btDefaultCollisionConfiguration configuration;
  Dispatcher dispatcher(&configuration);
  std::deque<Actor> actors(kProxies);
  std::vector<btBroadphaseProxy> proxies;
  for (Actor& actor : actors) {
    proxies.emplace_back(btVector3(0, 0, 0), btVector3(1, 1, 1), &actor.object, -1, -1);
    proxies.back().m_uniqueId = static_cast<int>(proxies.size());
  }
  btHashedOverlappingPairCache bullets;
  PairCache ours;
  std::vector<int> freedByBullets;
  std::vector<int> freedByOurs;
  // Raw room, as a cache destroys each algorithm that it lets go of itself.
  struct Room {
    alignas(Algorithm) std::byte bytes[sizeof(Algorithm)];
  };
  std::deque<Room> rooms;
  int algorithms = 0;

  std::mt19937 random(11);
  std::uniform_int_distribution<int> anyProxy(0, kProxies - 1);
  std::uniform_int_distribution<int> anyChoice(0, 99);
  for (int turn = 0; turn < 4000; ++turn) {
    btBroadphaseProxy& a = proxies[anyProxy(random)];
    btBroadphaseProxy& b = proxies[anyProxy(random)];
    const int choice = anyChoice(random);
    if (choice < 60 && &a != &b) {
      btBroadphasePair* bullet = bullets.addOverlappingPair(&a, &b);
      btBroadphasePair* ourPair = ours.addOverlappingPair(&a, &b);
      if (!bullet->m_algorithm) {
        const int id = algorithms++;
        bullet->m_algorithm = new (rooms.emplace_back().bytes) Algorithm(id, freedByBullets);
        ourPair->m_algorithm = new (rooms.emplace_back().bytes) Algorithm(id, freedByOurs);
      }
    } else if (choice < 80) {
      bullets.removeOverlappingPair(&a, &b, &dispatcher);
      ours.removeOverlappingPair(&a, &b, &dispatcher);
    } else if (choice < 90) {
      bullets.cleanProxyFromPairs(&a, &dispatcher);
      ours.cleanProxyFromPairs(&a, &dispatcher);
    } else {
      bullets.removeOverlappingPairsContainingProxy(&a, &dispatcher);
      ours.removeOverlappingPairsContainingProxy(&a, &dispatcher);
    }
    ASSERT_EQ(InOrder(ours), InOrder(bullets)) << "turn " << turn;
    ASSERT_EQ(freedByOurs, freedByBullets) << "turn " << turn;
  }
  EXPECT_GT(freedByOurs.size(), 500u);

  // Each proxy lists exactly those that it has a pair with.
  std::vector<std::multiset<int>> paired(kProxies + 1);
  for (const auto& [first, second] : InOrder(ours)) {
    paired[first].insert(second);
    paired[second].insert(first);
  }
  for (const btBroadphaseProxy& proxy : proxies) {
    std::multiset<int> listed;
    for (const btBroadphaseProxy* partner : PairCache::PartnersOf(proxy)) listed.insert(partner->getUid());
    EXPECT_EQ(listed, paired[proxy.getUid()]) << "proxy " << proxy.getUid();
  }
}

}  // namespace
}  // namespace engine::internal
