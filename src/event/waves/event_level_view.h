#pragma once

#include "gameplay/level/base_level_view.h"

namespace event {

class StepController;

/// An arena: where the player stands and looks, and the steps that come at it.
class EventLevelView final : public gameplay::BaseLevelView {
 public:
  void Describe(engine::Fields& fields) override;

  void StartLevel() override;
  void StopLevel() override;
  void Init() override {}
  void ResetProgress() override {}
  void Revive() override;

  engine::Vec3 StartPlayerPoint() const;
  engine::Vec3 PlayerLookAtPoint() const { return StartPlayerPoint() + lookAtPointOffset; }
  event::StepController& StepController() const;

 private:
  void DrawGizmos() override;

  engine::Ref<engine::Node> startPlayerPoint;
  engine::Vec3 lookAtPointOffset{0, 1.6f, 0};
  engine::Ref<event::StepController> stepController;
};

}  // namespace event
