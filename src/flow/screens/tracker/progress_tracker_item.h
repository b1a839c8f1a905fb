#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace engine {
class Image;
}

namespace flow {

enum class EProgressTrackerItemState { Current, Previous, Next, FailRed, FailGreen };

/// One room's marker on the tracker, with the line that leads on to the next.
class ProgressTrackerItem final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  /// Also ends a blink.
  void Setup(EProgressTrackerItemState newState, bool last);
  /// Blinks between done and still to come, to show what giving up would lose.
  void FailBlink();
  void StopBlink() { blinkSequence.Kill(); }

  EProgressTrackerItemState State() const { return state; }

 private:
  engine::Color FrontColor() const;

  engine::Color previousColor;
  engine::Color nextColor;
  engine::Color failColor;
  /// The halo of the room that the player is in.
  engine::Ref<engine::Image> backImg;
  engine::Ref<engine::Image> frontImg;
  engine::Ref<engine::Image> lineImg;
  engine::Ref<engine::Image> checkImg;
  /// Seconds from one colour to the other.
  float blinkDuration = 0;

  engine::Tween blinkSequence;
  EProgressTrackerItemState state = EProgressTrackerItemState::Current;
};

}  // namespace flow
