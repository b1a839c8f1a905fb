#include "engine/physics/internal/broadphase.h"

#include "engine/physics/internal/actor.h"
#include "engine/physics/internal/pair_cache.h"

namespace engine::internal {
namespace {

/// Offers the pair cache every pair of leaves that overlap.
struct PairFinder : btDbvt::ICollide {
  explicit PairFinder(btDbvtBroadphase& broadphase) : broadphase(broadphase) {}

  void Process(const btDbvtNode* a, const btDbvtNode* b) override {
    if (a == b) return;
    broadphase.m_paircache->addOverlappingPair(static_cast<btDbvtProxy*>(a->data), static_cast<btDbvtProxy*>(b->data));
    ++broadphase.m_newpairs;
  }

  btDbvtBroadphase& broadphase;
};

struct AabbVisitor : btDbvt::ICollide {
  explicit AabbVisitor(btBroadphaseAabbCallback& callback) : callback(callback) {}
  void Process(const btDbvtNode* leaf) override { callback.process(static_cast<btDbvtProxy*>(leaf->data)); }
  btBroadphaseAabbCallback& callback;
};

struct RayVisitor : btDbvt::ICollide {
  explicit RayVisitor(btBroadphaseRayCallback& callback) : callback(callback) {}
  void Process(const btDbvtNode* leaf) override { callback.process(static_cast<btDbvtProxy*>(leaf->data)); }
  btBroadphaseRayCallback& callback;
};

}  // namespace

// Bullet frees the cache with its own allocator, which is the one that the cache's class allocates with.
Broadphase::Broadphase() : btDbvtBroadphase(new PairCache) { m_releasepaircache = true; }

btBroadphaseProxy* Broadphase::createProxy(const btVector3& aabbMin, const btVector3& aabbMax, int shapeType,
                                           void* userPtr, int collisionFilterGroup, int collisionFilterMask,
                                           btDispatcher* dispatcher) {
  if (!Actor::Of(*static_cast<const btCollisionObject*>(userPtr)).role.InCrowd()) {
    auto* proxy = static_cast<btDbvtProxy*>(btDbvtBroadphase::createProxy(
        aabbMin, aabbMax, shapeType, userPtr, collisionFilterGroup, collisionFilterMask, dispatcher));
    PairAgainst(crowd, proxy->leaf);
    return proxy;
  }
  auto* proxy = new (btAlignedAlloc(sizeof(btDbvtProxy), 16))
      btDbvtProxy(aabbMin, aabbMax, userPtr, collisionFilterGroup, collisionFilterMask);
  proxy->stage = kCrowdStage;
  proxy->m_uniqueId = ++m_gid;
  proxy->leaf = crowd.insert(btDbvtVolume::FromMM(aabbMin, aabbMax), proxy);
  PairAgainst(m_sets[DYNAMIC_SET], proxy->leaf);
  PairAgainst(m_sets[FIXED_SET], proxy->leaf);
  return proxy;
}

void Broadphase::destroyProxy(btBroadphaseProxy* absProxy, btDispatcher* dispatcher) {
  if (!InCrowd(*absProxy)) return btDbvtBroadphase::destroyProxy(absProxy, dispatcher);
  auto* proxy = static_cast<btDbvtProxy*>(absProxy);
  crowd.remove(proxy->leaf);
  m_paircache->removeOverlappingPairsContainingProxy(proxy, dispatcher);
  btAlignedFree(proxy);
  m_needcleanup = true;
}

void Broadphase::setAabb(btBroadphaseProxy* absProxy, const btVector3& aabbMin, const btVector3& aabbMax,
                         btDispatcher* dispatcher) {
  auto& proxy = *static_cast<btDbvtProxy*>(absProxy);
  if (InCrowd(proxy)) return MoveInCrowd(proxy, aabbMin, aabbMax);
  // Bullet looks for new pairs in its own trees only when it has grown the proxy's leaf, or moved it between them.
  const bool wasFixed = proxy.stage == STAGECOUNT;
  const btDbvtVolume before = proxy.leaf->volume;
  btDbvtBroadphase::setAabb(absProxy, aabbMin, aabbMax, dispatcher);
  if (wasFixed || NotEqual(before, proxy.leaf->volume)) PairAgainst(crowd, proxy.leaf);
}

// As Bullet moves a leaf in its own trees: it is given room to move on, and only grown when it no longer holds the box.
void Broadphase::MoveInCrowd(btDbvtProxy& proxy, const btVector3& aabbMin, const btVector3& aabbMax) {
  btDbvtVolume box = btDbvtVolume::FromMM(aabbMin, aabbMax);
  bool grown = true;
  if (Intersect(proxy.leaf->volume, box)) {
    const btVector3 delta = aabbMin - proxy.m_aabbMin;
    btVector3 ahead = (proxy.m_aabbMax - proxy.m_aabbMin) / 2 * m_prediction;
    for (int axis = 0; axis < 3; ++axis) {
      if (delta[axis] < 0) ahead[axis] = -ahead[axis];
    }
    grown = crowd.update(proxy.leaf, box, ahead, gDbvtMargin);
  } else {
    crowd.update(proxy.leaf, box);
  }
  proxy.m_aabbMin = aabbMin;
  proxy.m_aabbMax = aabbMax;
  if (!grown) return;
  m_needcleanup = true;
  PairAgainst(m_sets[FIXED_SET], proxy.leaf);
  PairAgainst(m_sets[DYNAMIC_SET], proxy.leaf);
}

void Broadphase::PairAgainst(btDbvt& tree, const btDbvtNode* leaf) {
  PairFinder finder(*this);
  tree.collideTTpersistentStack(tree.m_root, leaf, finder);
}

void Broadphase::calculateOverlappingPairs(btDispatcher* dispatcher) {
  btDbvtBroadphase::calculateOverlappingPairs(dispatcher);
  crowd.optimizeIncremental(1 + crowd.m_leaves * m_dupdates / 100);
}

void Broadphase::rayTest(const btVector3& rayFrom, const btVector3& rayTo, btBroadphaseRayCallback& callback,
                         const btVector3& aabbMin, const btVector3& aabbMax) {
  btDbvtBroadphase::rayTest(rayFrom, rayTo, callback, aabbMin, aabbMax);
  RayVisitor visitor(callback);
  btDbvt::rayTest(crowd.m_root, rayFrom, rayTo, visitor);
}

void Broadphase::aabbTest(const btVector3& aabbMin, const btVector3& aabbMax, btBroadphaseAabbCallback& callback) {
  btDbvtBroadphase::aabbTest(aabbMin, aabbMax, callback);
  AabbVisitor visitor(callback);
  crowd.collideTV(crowd.m_root, btDbvtVolume::FromMM(aabbMin, aabbMax), visitor);
}

void Broadphase::getBroadphaseAabb(btVector3& aabbMin, btVector3& aabbMax) const {
  btDbvtBroadphase::getBroadphaseAabb(aabbMin, aabbMax);
  if (crowd.empty()) return;
  btDbvtVolume bounds = crowd.m_root->volume;
  if (!m_sets[DYNAMIC_SET].empty() || !m_sets[FIXED_SET].empty()) {
    Merge(btDbvtVolume::FromMM(aabbMin, aabbMax), crowd.m_root->volume, bounds);
  }
  aabbMin = bounds.Mins();
  aabbMax = bounds.Maxs();
}

// Bullet starts counting proxies afresh once its trees are empty, which must wait until the crowd's is too.
void Broadphase::resetPool(btDispatcher* dispatcher) {
  if (!crowd.empty()) return;
  crowd.clear();
  btDbvtBroadphase::resetPool(dispatcher);
}

}  // namespace engine::internal
