#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace gameplay {

/// One turn of a swivel: a pause, then a move to a local rotation. Times are real seconds.
struct CameraAnimationPoints {
  void Describe(engine::Fields& fields);

  engine::Vec3 EulerAngles;
  float MoveDuration = 0;
  float StartDelay = 0;
  engine::Ease Ease = engine::Ease::Linear;
};

/// Swivels a node through its steps and back again, from the start of the level until it is stopped.
class CameraAnimation : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  void Play();
  /// Leaves the node as it is turned now.
  void Stop() { idleSequance.Kill(); }

 private:
  void OnStart() override { Play(); }

  engine::Ref<engine::Node> rootTransform;
  std::vector<CameraAnimationPoints> movePoints;
  engine::Sequence idleSequance;
};

}  // namespace gameplay
