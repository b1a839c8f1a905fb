#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace gameplay {

class DrillSkinView;
class DrillView;
class HookSkinView;
class HookView;

/// One ring of places from which melee enemies attack a player who stands still.
struct PointLine {
  void Describe(engine::Fields& fields);

  int countPoint = 0;
  float distanceFromPlayer = 0;
  /// The yaw of the first place, and from each to the next, in degrees.
  float startDegree = 0;
  float distanceBetweenPoint = 0;
};

/// The player's body: its node is at the feet and carries the two weapons.
class PlayerEntityVisual final : public engine::Component {
 public:
  using Rings = std::vector<std::vector<engine::Ref<engine::Node>>>;

  void Describe(engine::Fields& fields) override;

  void SetupPosition(engine::Vec3 position);
  void SetupRotation(engine::Quat rotation);
  void SetDrillSkin(DrillSkinView& skin);
  void SetHookSkin(HookSkinView& skin);

  /// Makes a node for every place of every ring, the innermost ring at that distance.
  void CreatePointsToMove(float distance);
  const Rings& PointToMove() const { return pointToMove; }

  engine::Vec3 StartPosition() const { return startPosition; }
  engine::Quat StartRotation() const { return {}; }

  engine::Ref<DrillView> drillView;
  engine::Ref<HookView> hookView;

 private:
  void OnWake() override;

  /// Carries the weapons. It stays straight above the feet, as the camera does, however the body tilts.
  engine::Ref<engine::Node> shoulders;
  engine::Ref<engine::Node> containerPoints;
  float distanceBetweenLine = 0;
  std::vector<PointLine> pointLines;

  engine::Vec3 shouldersOffset;
  Rings pointToMove;
  engine::Vec3 startPosition;
};

}  // namespace gameplay
