#include "engine/physics/internal/pair_cache.h"

#include <algorithm>

#include "engine/physics/internal/actor.h"

namespace engine::internal {
namespace {

std::vector<btBroadphaseProxy*>& Partners(const btBroadphaseProxy& proxy) {
  return Actor::Of(*static_cast<const btCollisionObject*>(proxy.m_clientObject)).partners;
}

void Unlist(const btBroadphaseProxy& proxy, const btBroadphaseProxy* partner) {
  std::vector<btBroadphaseProxy*>& list = Partners(proxy);
  const auto found = std::ranges::find(list, partner);
  *found = list.back();
  list.pop_back();
}

}  // namespace

const std::vector<btBroadphaseProxy*>& PairCache::PartnersOf(const btBroadphaseProxy& proxy) { return Partners(proxy); }

btBroadphasePair* PairCache::addOverlappingPair(btBroadphaseProxy* a, btBroadphaseProxy* b) {
  const int before = getNumOverlappingPairs();
  btBroadphasePair* pair = btHashedOverlappingPairCache::addOverlappingPair(a, b);
  if (getNumOverlappingPairs() > before) {
    Partners(*a).push_back(b);
    Partners(*b).push_back(a);
  }
  return pair;
}

void* PairCache::removeOverlappingPair(btBroadphaseProxy* a, btBroadphaseProxy* b, btDispatcher* dispatcher) {
  const int before = getNumOverlappingPairs();
  void* userData = btHashedOverlappingPairCache::removeOverlappingPair(a, b, dispatcher);
  if (getNumOverlappingPairs() < before) {
    Unlist(*a, b);
    Unlist(*b, a);
  }
  return userData;
}

std::vector<int> PairCache::PlacesOf(const btBroadphaseProxy& proxy) {
  std::vector<int> places;
  const btBroadphasePair* first = getOverlappingPairArrayPtr();
  for (btBroadphaseProxy* partner : Partners(proxy)) {
    places.push_back(static_cast<int>(findPair(const_cast<btBroadphaseProxy*>(&proxy), partner) - first));
  }
  std::ranges::sort(places);
  return places;
}

// Bullet cleans them as it meets them in the array; the order matters, as each lets go of its contacts.
void PairCache::cleanProxyFromPairs(btBroadphaseProxy* proxy, btDispatcher* dispatcher) {
  for (const int place : PlacesOf(*proxy)) cleanOverlappingPair(getOverlappingPairArray()[place], dispatcher);
}

// Bullet walks the array and drops each of them where it finds it. Dropping one moves the last pair into its place,
// which the walk then looks at again; so the proxy's pair that was last takes the place and is dropped next.
void PairCache::removeOverlappingPairsContainingProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) {
  std::vector<int> places = PlacesOf(*proxy);
  std::size_t next = 0;
  while (next < places.size()) {
    const int place = places[next];
    const int last = getNumOverlappingPairs() - 1;
    const btBroadphasePair& pair = getOverlappingPairArray()[place];
    removeOverlappingPair(pair.m_pProxy0, pair.m_pProxy1, dispatcher);
    if (places.back() == last && last != place) {
      places.pop_back();
    } else {
      ++next;
    }
  }
}

}  // namespace engine::internal
