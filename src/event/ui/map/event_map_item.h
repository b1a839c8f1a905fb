#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace engine {
class Animator;
class Image;
class Node;
class RectTransform;
class Text;
}  // namespace engine

namespace event {

class MapItemStroke;

enum class MapItemState { Done, Current, Locked, Gift };

/// One node of the event's map: a level, or the gift at the end. Even nodes stand on the left and odd ones on the
/// right. Durations are in seconds.
class EventMapItem final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  void Init(int index, MapItemState state, bool isLast);
  void AnimateGift(engine::Callback<> opened);

 private:
  void OnWake() override;
  void OnDisable() override { KillSequences(); }
  void KillSequences();
  void PlayCurrent();
  void PlayGift();

  engine::Ref<engine::Node> lockedState;
  engine::Ref<engine::Node> currentState;
  engine::Ref<engine::Node> doneState;
  engine::Ref<engine::Node> giftState;
  engine::Ref<engine::Text> levelText;
  engine::Ref<MapItemStroke> mapItemStroke;
  engine::Ref<engine::RectTransform> targetRoot;
  engine::Vec2 rightPos;
  engine::Vec2 leftPos;

  float giftOpenAnimDuration = 0.5f;
  float giftOpenAnimDelay = 1;
  engine::Ref<engine::Node> giftOpenAnimTransform;
  engine::Vec2 giftOpenTargetScale{1};
  engine::Ref<engine::Animator> giftAnimator;
  engine::Ref<engine::Node> giftRotationImage;
  float giftRotationDuration = 1;

  float currentAnimDuration = 0.5f;
  engine::Ref<engine::Node> currentAnimTransform;
  engine::Vec2 currentAnimTargetScale{1};
  /// The length of one blink.
  float currentAnimBlinkFrequance = 1;
  engine::Ref<engine::Image> currentAnimBlinkImage;

  std::vector<engine::Tween> animSequances;
  engine::Quat startGiftRotation;
};

}  // namespace event
