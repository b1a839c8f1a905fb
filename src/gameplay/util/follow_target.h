#pragma once

#include "engine/scene/component.h"

namespace gameplay {

/// Keeps its node at the offset and the turn that it had from the target when it woke. The offset does not turn with
/// the target.
class FollowTarget final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

 private:
  void OnWake() override;
  void OnFrame() override;
  engine::Vec3 PositionOf(const engine::Node& node) const;
  engine::Quat RotationOf(const engine::Node& node) const;

  /// Works with the poses that both have under their parents, instead of those in the world.
  bool followLocal = true;
  engine::Ref<engine::Node> targetTransform;

  engine::Vec3 offset;
  engine::Quat rotationOffset;
};

}  // namespace gameplay
