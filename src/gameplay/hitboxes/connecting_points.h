#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace gameplay {

/// The places at which the hook may hold a body part, a bullet or a prop. There must be at least one.
class ConnectingPoints final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  /// Among equally near points the first wins.
  engine::Node* GetNearPoint(engine::Vec3 position) const;
  /// The move that puts the point on the player's side of the object onto the claw's connection point.
  engine::Vec3 GetOffsetTo(const engine::Node& hookConnectionPoint) const;

  std::vector<engine::Ref<engine::Node>> points;
};

}  // namespace gameplay
