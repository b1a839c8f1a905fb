#pragma once

#include <vector>

#include "engine/physics/internal/actor.h"
#include "engine/physics/rigidbody.h"

namespace engine::internal {

class Link;

/// A `Rigidbody` while it is switched on. Its pose and motion live here and in the component, and are only lent to
/// Bullet for the length of a step, so the actor can be rebuilt at any moment without losing either.
class Body : public InPhysicsHeap<Body> {
 public:
  explicit Body(Rigidbody& rigidbody);
  ~Body();

  /// Null while it is off.
  static Body* Of(const Rigidbody& rigidbody) { return rigidbody.body.get(); }

  void Add(Fixture& fixture);
  void Remove(Fixture& fixture);
  /// Has the actor built anew before the next step.
  void Invalidate();

  bool IsDynamic() const { return !rigidbody.isKinematic; }
  /// Where it was after the last step.
  const Pose& GetPose() const { return pose; }
  /// Starts from wherever its node is.
  void TakeNodePose();
  void Shift(Vec3 offset);

  /// Notices that somebody else has moved the node of a dynamic body.
  void FollowMovedNode();
  void BeforeStep();
  void AfterStep();
  /// Puts the node that far, from 0 to 1, along the last step.
  void Show(float fraction);
  /// Parents come before their children.
  std::pair<int, int> ShowOrder() const { return {depth, rigidbody.InstanceId()}; }
  /// A limb's ragdoll shows it, after the animation.
  bool IsLimb() const { return rigidbody.ragdoll; }

  Actor actor;
  /// The joints that Bullet now holds it by.
  std::vector<Link*> links;

 private:
  void Build();
  /// Follows the fixtures of other nodes that have moved against this one. False when only a rebuild can.
  bool MoveShiftedFixtures();
  void PushMotion();
  void StopAtScenery();

  Simulation& simulation;
  Rigidbody& rigidbody;
  Node& node;
  std::vector<Fixture*> fixtures;
  /// Where each fixture was, from the node, when the actor was built.
  std::vector<Pose> builtPoses;
  bool stale = true;
  /// The number of nodes above its own.
  int depth = 0;

  Pose pose;
  Pose previous;
  Pose shown;
  std::uint32_t shownVersion = 0;
};

}  // namespace engine::internal
