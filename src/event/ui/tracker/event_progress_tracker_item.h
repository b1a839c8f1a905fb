#pragma once

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "flow/screens/tracker/progress_tracker_item.h"

namespace engine {
class Image;
class Node;
}  // namespace engine

namespace event {

/// One step's mark on the event's tracker: a dot for a wave, a star for a shop.
class EventProgressTrackerItem final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  /// A failed mark keeps the colour it has.
  void Setup(flow::EProgressTrackerItemState newState, bool withStar);
  void SetColor(engine::Color color, bool withStar);
  /// Fades out and in until it is stopped.
  void FailBlink();
  void StopBlink();

  flow::EProgressTrackerItemState State() const { return state; }

 private:
  void SetAlpha(float alpha);

  engine::Color previousColor;
  engine::Color nextColor;
  engine::Color currentColor;
  engine::Ref<engine::Image> starImage;
  engine::Ref<engine::Image> fullImage;
  /// Lies behind the star.
  engine::Ref<engine::Image> halfImage;
  engine::Ref<engine::Node> scaleRoot;
  engine::Vec2 selectScale{1};
  /// Seconds for one blink.
  float blinkDuration = 1;

  engine::Tween blink;
  flow::EProgressTrackerItemState state = flow::EProgressTrackerItemState::Current;
};

}  // namespace event
