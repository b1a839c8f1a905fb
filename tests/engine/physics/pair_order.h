#pragma once

#include <btBulletCollisionCommon.h>

#include <span>
#include <utility>
#include <vector>

namespace engine::internal {

/// The ids of each pair's two proxies, in the order of the cache's array.
using Pairs = std::vector<std::pair<int, int>>;

inline Pairs InOrder(btOverlappingPairCache& cache) {
  Pairs pairs;
  for (const btBroadphasePair& pair : std::span(cache.getOverlappingPairArrayPtr(), cache.getNumOverlappingPairs())) {
    pairs.emplace_back(pair.m_pProxy0->getUid(), pair.m_pProxy1->getUid());
  }
  return pairs;
}

}  // namespace engine::internal
