#pragma once

#include "gameplay/weapons/base_weapon.h"

namespace engine {
class Joint;
class RopeCursor;
}  // namespace engine

namespace gameplay {

class HookAnimation;
class HookTrigger;

/// The top component of a grapple skin: the parts that the hook moves, and the poses they rest in.
class HookSkinView final : public BaseSkinView {
 public:
  void Describe(engine::Fields& fields) override;

  /// The claw, which flies. Its own +Y points ahead.
  engine::Node& HookParent() const { return *hookObject; }
  engine::Vec3 StartHookObjectPosition() const { return startHookObjectPosition; }
  engine::Quat StartHookRotation() const { return startHookRotation; }

  /// The hand that reaches forward while the claw is out, and its place at rest in the skin's space.
  const engine::Node& HandTransform() const { return *handTransform; }
  engine::Vec3 StartHandPoint() const { return startHandPoint; }
  /// To a position in the skin's space.
  void MoveHand(engine::Vec3 position);
  void MoveHandToStartPoint() { MoveHand(startHandPoint); }

  engine::Joint* Joint() const { return joint; }
  void CreateJoint();
  void DestroyJoint();

  engine::Ref<HookTrigger> hookTrigger;
  engine::Ref<engine::RopeCursor> cursor;
  engine::Ref<HookAnimation> hookAnimation;
  /// The point of the claw at which its catch hangs.
  engine::Ref<engine::Node> hookConnectedPosition;
  engine::Ref<engine::Node> startRopePoint;
  engine::Ref<engine::Node> endRopePoint;
  ElementParticles elementParticles;

 private:
  void OnWake() override;

  engine::Ref<engine::Node> hookObject;
  engine::Ref<engine::Node> handTransform;

  engine::Vec3 startHandPoint;
  engine::Vec3 startHookObjectPosition;
  engine::Quat startHookRotation;
  engine::Ref<engine::Joint> joint;
};

}  // namespace gameplay
