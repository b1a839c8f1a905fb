#pragma once

#include <btBulletDynamicsCommon.h>

namespace engine::internal {

/// Bullet's pair of trees, with a third one for the parts of figures that never meet each other (`Role::InCrowd`).
/// One of those that moves is looked up in the other two trees only, so the limbs of a dense crowd cost no more than
/// those of a scattered one. Every pair that the filter lets through is still found; only the order in which they are
/// found differs, and it follows from the order of the calls, as before.
///
/// Pairs are always found as the leaves move: Bullet's deferred mode is not used here. Nor is its `setAabbForceUpdate`,
/// which is not virtual and knows nothing of the crowd's tree.
class Broadphase : public btDbvtBroadphase {
 public:
  Broadphase();

  btBroadphaseProxy* createProxy(const btVector3& aabbMin, const btVector3& aabbMax, int shapeType, void* userPtr,
                                 int collisionFilterGroup, int collisionFilterMask, btDispatcher* dispatcher) override;
  void destroyProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) override;
  void setAabb(btBroadphaseProxy* proxy, const btVector3& aabbMin, const btVector3& aabbMax,
               btDispatcher* dispatcher) override;
  void calculateOverlappingPairs(btDispatcher* dispatcher) override;

  void rayTest(const btVector3& rayFrom, const btVector3& rayTo, btBroadphaseRayCallback& callback,
               const btVector3& aabbMin, const btVector3& aabbMax) override;
  void aabbTest(const btVector3& aabbMin, const btVector3& aabbMax, btBroadphaseAabbCallback& callback) override;
  void getBroadphaseAabb(btVector3& aabbMin, btVector3& aabbMax) const override;
  void resetPool(btDispatcher* dispatcher) override;

  int CrowdSize() const { return crowd.m_leaves; }

 private:
  /// The stage of a proxy in the crowd's tree, which is in none of Bullet's stages.
  static constexpr int kCrowdStage = STAGECOUNT + 1;

  static bool InCrowd(const btBroadphaseProxy& proxy) {
    return static_cast<const btDbvtProxy&>(proxy).stage == kCrowdStage;
  }
  /// Fits the proxy's leaf in `tree` to its new box; true if the leaf changed, and may overlap others that it did not.
  bool Refit(btDbvt& tree, btDbvtProxy& proxy, btDbvtVolume box);
  /// Pairs the leaf with whatever it overlaps in `tree`. Given `before`, its volume before it moved, those that it
  /// overlapped then are only counted: they are paired with it already, or never meet it.
  void PairAgainst(btDbvt& tree, const btDbvtNode* leaf, const btDbvtVolume* before = nullptr);

  btDbvt crowd;
};

}  // namespace engine::internal
