#pragma once

#include <btBulletCollisionCommon.h>

#include <vector>

namespace engine::internal {

/// Bullet's hashed pair cache, which also keeps each proxy's partners, so that taking one out of the world costs what
/// it has pairs and not what the whole world has. Bullet's own cache searches every pair for it, twice, which in a
/// pile of limbs that go limp and rise again grows with the square of the crowd. Pairs are cleaned and dropped in the
/// order that Bullet's search would take, so the world steps exactly as it did.
class PairCache : public btHashedOverlappingPairCache {
 public:
  btBroadphasePair* addOverlappingPair(btBroadphaseProxy* a, btBroadphaseProxy* b) override;
  void* removeOverlappingPair(btBroadphaseProxy* a, btBroadphaseProxy* b, btDispatcher* dispatcher) override;
  void removeOverlappingPairsContainingProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) override;
  void cleanProxyFromPairs(btBroadphaseProxy* proxy, btDispatcher* dispatcher) override;

  /// Those that the proxy is paired with, in no particular order.
  static const std::vector<btBroadphaseProxy*>& PartnersOf(const btBroadphaseProxy& proxy);

 private:
  /// Where the proxy's pairs stand in the array, first to last.
  std::vector<int> PlacesOf(const btBroadphaseProxy& proxy);
};

}  // namespace engine::internal
