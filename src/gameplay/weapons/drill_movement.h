#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace gameplay {

/// Carries the drill's tip to a point and back, fast at first and ever slower. It judges its arrival in its parent's
/// units, so a parent of a smaller scale makes it come closer.
class DrillMovement final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  /// `target` is in the space of `space`, which it follows; without one it is in the world or, if `local`, in the
  /// parent's space. The tip points from `fromRotation` at the target; for a zero one it turns back to rest.
  void ToPoint(engine::Vec3 target, engine::Vec3 fromRotation, engine::Node* space, bool local);

  /// Keeps `held`, which moves with the tip, within `reach` of `anchor`: a target further off is approached only so
  /// far, and the tip has not arrived until the target is back within the arrival distance of it. Without an anchor
  /// there is no limit.
  void Leash(engine::Node* anchor, engine::Node* held, float reach);

  /// Raised once for each move, when the tip is nearly there.
  engine::Event<> OnEndMove;

 private:
  void OnFrame() override;
  void Turn(engine::Vec3 target, float share);
  /// The nearest point to `target` at which the tip would keep `held` on the leash, as the tip is turned now.
  engine::Vec3 WithinReach(engine::Vec3 target) const;

  /// The share of the remaining way that a frame covers, for each second of its length.
  float moveSpeed = 0.15f;

  engine::Vec3 targetPosition;
  engine::Vec3 fromRotationPosition;
  engine::Ref<engine::Node> transformOfPoint;
  bool localMove = true;
  bool canMove = false;
  bool needEndEvent = false;
  engine::Ref<engine::Node> leashAnchor;
  engine::Ref<engine::Node> leashHeld;
  float leashReach = 0;
};

}  // namespace gameplay
