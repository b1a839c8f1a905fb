#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace engine {

class Rigidbody;

namespace internal {
class Link;
}

/// Pins the `Rigidbody` on its node to another, or to the world, and limits how it may turn there. It holds for as
/// long as it is enabled and one of the two is dynamic; joined bodies do not collide with each other.
///
/// Angles count from the pose in which the two were when it woke, about the axes of its node. All limits at zero weld
/// the bodies, and one open axis makes a hinge.
class Joint : public Component {
 public:
  /// How the three turns nest, outermost first. A limb wants its widest swing first and its twist last; the middle
  /// one must stay well inside 90 degrees either way.
  enum class AxisOrder { XYZ, XZY, YXZ, YZX, ZXY, ZYX };

  Joint();
  ~Joint() override;
  void Describe(Fields& fields) override;
  void OnContentRead() override;
  void OnFieldsChanged() override;
  /// Before an animator can pose the skeleton.
  int WakeOrder() const override { return kEngineOrder - 1; }

  Rigidbody* ConnectedBody() const { return connectedBody; }
  /// Null pins it to the world. The present pose becomes the one that angles count from.
  void Connect(Rigidbody* other);

  /// In the node's space.
  Vec3 anchor;
  Vec3 minAngles;
  Vec3 maxAngles;
  AxisOrder axisOrder = AxisOrder::YXZ;
  /// Turns the pose that angles count from, for a joint whose range lies to one side of its pose at rest.
  Quat neutral;
  /// The torque, in newton metres, that it takes to turn the joint.
  float friction = 0;

 private:
  friend class internal::Link;

  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;

  Ref<Rigidbody> connectedBody;
  bool pinnedToWorld = false;
  /// The anchor and the node's rotation at rest, in the space of what it is joined to.
  Vec3 restAnchor;
  Quat restRotation;
  std::unique_ptr<internal::Link> link;
};

}  // namespace engine
