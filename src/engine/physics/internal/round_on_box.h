#pragma once

#include <btBulletCollisionCommon.h>

#include <optional>

namespace engine::internal {

/// Where a ball meets a box, in the box's own space: a point on the box and its outward normal there.
struct BoxContact {
  btVector3 point;
  btVector3 normal;
  /// The gap, negative for an overlap.
  btScalar distance;
};

/// Nothing if the ball lies more than `reach` off the box. A centre inside leaves by the nearest face.
std::optional<BoxContact> BallOnBox(const btVector3& center, btScalar radius, const btVector3& halfExtents,
                                    btScalar reach);

/// How far along the segment from `from` to `to` (0 to 1) it comes nearest to the box; where it runs through the
/// box, the middle of that stretch.
btScalar NearestOnSegment(const btVector3& from, const btVector3& to, const btVector3& halfExtents);

/// Contacts of a sphere or a capsule with a box, worked out directly. Bullet would run its general convex search on
/// these, which is most of what limbs lying on a floor cost. A capsule is given a contact at each end within reach,
/// and one where its middle comes nearest, so one lying on a face is held at both ends from its first step there. One
/// whose line has gone into the box is sent out through a single face, the one it reaches past least.
class RoundOnBoxAlgorithm : public btActivatingCollisionAlgorithm {
 public:
  RoundOnBoxAlgorithm(const btCollisionAlgorithmConstructionInfo& info, const btCollisionObjectWrapper* first,
                      const btCollisionObjectWrapper* second, bool boxFirst);
  ~RoundOnBoxAlgorithm() override;

  void processCollision(const btCollisionObjectWrapper* first, const btCollisionObjectWrapper* second,
                        const btDispatcherInfo& dispatchInfo, btManifoldResult* result) override;
  btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&,
                                 btManifoldResult*) override {
    return 1;
  }
  void getAllContactManifolds(btManifoldArray& manifolds) override {
    if (manifold && ownsManifold) manifolds.push_back(manifold);
  }

  /// For a box that comes second in the pair; `m_swapped` for one that comes first.
  struct CreateFunc : btCollisionAlgorithmCreateFunc {
    btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& info,
                                                   const btCollisionObjectWrapper* first,
                                                   const btCollisionObjectWrapper* second) override;
  };

 private:
  btPersistentManifold* manifold = nullptr;
  bool ownsManifold = false;
  bool boxFirst = false;
};

}  // namespace engine::internal
