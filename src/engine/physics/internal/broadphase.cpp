#include "engine/physics/internal/broadphase.h"

#include "engine/physics/internal/actor.h"
#include "engine/physics/internal/pair_cache.h"

namespace engine::internal {
namespace {

/// Offers the pair cache every leaf that overlaps a given one. Where that leaf was moved, a leaf that its old volume
/// overlapped already has its pair with it, or is one that it never meets: a pair is dropped only once the two volumes
/// have come apart, and every leaf that is inserted or grown is offered all it then overlaps. So those are only
/// counted, as Bullet counts every offer, and the cache is spared looking them up again.
struct PairFinder : btDbvt::ICollide {
  PairFinder(btDbvtBroadphase& broadphase, const btDbvtVolume* before) : broadphase(broadphase), before(before) {}

  void Process(const btDbvtNode* other, const btDbvtNode* leaf) override {
    if (other == leaf) return;
    ++broadphase.m_newpairs;
    if (before && Intersect(*before, other->volume)) return;
    broadphase.m_paircache->addOverlappingPair(static_cast<btDbvtProxy*>(other->data),
                                               static_cast<btDbvtProxy*>(leaf->data));
  }

  btDbvtBroadphase& broadphase;
  const btDbvtVolume* before;
};

// Bullet's lists of the proxies in each stage, newest first.
void Append(btDbvtProxy& proxy, btDbvtProxy*& list) {
  proxy.links[0] = nullptr;
  proxy.links[1] = list;
  if (list) list->links[0] = &proxy;
  list = &proxy;
}

void Unlink(btDbvtProxy& proxy, btDbvtProxy*& list) {
  if (proxy.links[0]) {
    proxy.links[0]->links[1] = proxy.links[1];
  } else {
    list = proxy.links[1];
  }
  if (proxy.links[1]) proxy.links[1]->links[0] = proxy.links[0];
}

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

// Bullet's own, but for the crowd's tree, and for sparing the cache the pairs that it has already.
void Broadphase::setAabb(btBroadphaseProxy* absProxy, const btVector3& aabbMin, const btVector3& aabbMax,
                         btDispatcher* /*dispatcher*/) {
  auto& proxy = *static_cast<btDbvtProxy*>(absProxy);
  const bool inCrowd = InCrowd(proxy);
  const btDbvtVolume before = proxy.leaf->volume;
  const btDbvtVolume box = btDbvtVolume::FromMM(aabbMin, aabbMax);
  bool refitted = true;
  if (inCrowd) {
    refitted = Refit(crowd, proxy, box);
  } else if (proxy.stage == STAGECOUNT) {
    // It was left to rest in the fixed tree, and moves again.
    m_sets[FIXED_SET].remove(proxy.leaf);
    proxy.leaf = m_sets[DYNAMIC_SET].insert(box, &proxy);
  } else {
    ++m_updates_call;
    refitted = Refit(m_sets[DYNAMIC_SET], proxy, box);
    if (refitted) ++m_updates_done;
  }
  proxy.m_aabbMin = aabbMin;
  proxy.m_aabbMax = aabbMax;
  if (!inCrowd) {
    // Those that have not moved for a whole round of stages are taken into the fixed tree.
    Unlink(proxy, m_stageRoots[proxy.stage]);
    proxy.stage = m_stageCurrent;
    Append(proxy, m_stageRoots[m_stageCurrent]);
  }
  if (!refitted) return;
  m_needcleanup = true;
  PairAgainst(m_sets[FIXED_SET], proxy.leaf, &before);
  PairAgainst(m_sets[DYNAMIC_SET], proxy.leaf, &before);
  if (!inCrowd) PairAgainst(crowd, proxy.leaf, &before);
}

// A leaf that still holds the box is left as it is. Otherwise it is given room to move on in the direction that it
// went, or, if it jumped clear of its old place, fitted to the box.
bool Broadphase::Refit(btDbvt& tree, btDbvtProxy& proxy, btDbvtVolume box) {
  if (!Intersect(proxy.leaf->volume, box)) {
    tree.update(proxy.leaf, box);
    return true;
  }
  const btVector3 delta = box.Mins() - proxy.m_aabbMin;
  btVector3 ahead = (proxy.m_aabbMax - proxy.m_aabbMin) / 2 * m_prediction;
  for (int axis = 0; axis < 3; ++axis) {
    if (delta[axis] < 0) ahead[axis] = -ahead[axis];
  }
  return tree.update(proxy.leaf, box, ahead, gDbvtMargin);
}

void Broadphase::PairAgainst(btDbvt& tree, const btDbvtNode* leaf, const btDbvtVolume* before) {
  PairFinder finder(*this, before);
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
