/*
 * Shows one map node in one of four states and runs the animation that goes with it. Init may be
 * called repeatedly: it stops the old tweens, places the node, turns on the matching state object
 * and starts the new animation. Tweens for the current and gift states are kept in animSequances,
 * so that Init and OnDisable can end them. AnimateGift is a separate one-off that reports back
 * through its callback.
 */
#include "event/ui/map/event_map_item.h"

#include <string>
#include <utility>

#include "engine/animation/animator.h"
#include "engine/assets/fields.h"
#include "engine/core/math.h"
#include "engine/scene/node.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "event/ui/map/map_item_stroke.h"

namespace event {

using engine::Ease;
namespace tween = engine::tween;

void EventMapItem::Describe(engine::Fields& fields) {
  fields("lockedState", lockedState);
  fields("currentState", currentState);
  fields("doneState", doneState);
  fields("giftState", giftState);
  fields("levelText", levelText);
  fields("mapItemStroke", mapItemStroke);
  fields("targetRoot", targetRoot);
  fields("rightPos", rightPos);
  fields("leftPos", leftPos);
  fields("giftOpenAnimDuration", giftOpenAnimDuration);
  fields("giftOpenAnimDelay", giftOpenAnimDelay);
  fields("giftOpenAnimTransform", giftOpenAnimTransform);
  fields("giftOpenTargetScale", giftOpenTargetScale);
  fields("giftAnimator", giftAnimator);
  fields("giftRotationImage", giftRotationImage);
  fields("giftRotationDuration", giftRotationDuration);
  fields("currentAnimDuration", currentAnimDuration);
  fields("currentAnimTransform", currentAnimTransform);
  fields("currentAnimTargetScale", currentAnimTargetScale);
  fields("currentAnimBlinkFrequance", currentAnimBlinkFrequance);
  fields("currentAnimBlinkImage", currentAnimBlinkImage);
}

// Remembers the angle before any spin has turned the image; PlayGift starts from it each time.
void EventMapItem::OnWake() { startGiftRotation = giftRotationImage->Rotation(); }

void EventMapItem::KillSequences() {
  // The list is swapped out before the kills, so a callback they set off finds it already empty,
  // and a second call does nothing.
  for (const engine::Tween& sequence : std::exchange(animSequances, {})) sequence.Kill();
}

void EventMapItem::Init(int index, MapItemState state, bool isLast) {
  KillSequences();
  const bool onLeft = index % 2 == 0;
  targetRoot->SetAnchoredPosition(onLeft ? leftPos : rightPos);
  mapItemStroke->SetActiveRight(!isLast, state != MapItemState::Done, onLeft);
  // Indexes start at zero, labels at one: index 0 stands on the left and reads "1".
  levelText->SetText(std::to_string(index + 1));
  lockedState->SetActive(state == MapItemState::Locked);
  currentState->SetActive(state == MapItemState::Current);
  doneState->SetActive(state == MapItemState::Done);
  giftState->SetActive(state == MapItemState::Gift);
  if (state == MapItemState::Current) PlayCurrent();
  if (state == MapItemState::Gift) PlayGift();
}

void EventMapItem::PlayCurrent() {
  // An earlier tween may have been killed partway, so growth has to begin from a known size.
  currentAnimTransform->SetLocalScale(engine::Vec3(1));
  animSequances.push_back(
      tween::Scale(this, currentAnimTransform, {currentAnimTargetScale, 1}, currentAnimDuration).Eased(Ease::Linear));

  // Captures its own reference to the image instead of this, and checks it, because the image may
  // be gone by the time the tween ends.
  const auto goDark = [halo = currentAnimBlinkImage] {
    if (halo) halo->color.a = 0;
  };
  goDark();
  // Yoyo plays the fade forwards and then backwards, so each direction takes half a blink: a value
  // of 1 gives 0.5 seconds up and 0.5 down. The loop has no end of its own, so OnEnd is there for
  // when it is stopped.
  animSequances.push_back(tween::Fade(this, currentAnimBlinkImage.Get(), 1, currentAnimBlinkFrequance / 2)
                              .Eased(Ease::Linear)
                              .Looped(engine::Tween::kForever, engine::Loop::Yoyo)
                              .OnEnd(goDark));
}

void EventMapItem::PlayGift() {
  // Clears the opposite trigger first, since one left unconsumed could pull the animator out of
  // the state set next. AnimateGift does the same the other way round.
  giftAnimator->ResetTrigger("None");
  giftAnimator->SetTrigger("Idle");
  // A killed spin leaves the image at some odd angle. From the start angle, each full turn ends
  // where it began, so the loop shows no jump.
  giftRotationImage->SetRotation(startGiftRotation);
  animSequances.push_back(
      tween::Spin(this, giftRotationImage, {0, 0, 360}, giftRotationDuration).Eased(Ease::Linear).Looped());
}

void EventMapItem::AnimateGift(engine::Callback<> opened) {
  giftAnimator->ResetTrigger("Idle");
  giftAnimator->SetTrigger("None");
  // With the default timings the callback comes after 1.5 seconds, 0.5 of scaling and 1 of
  // waiting. This sequence is not added to animSequances, so KillSequences does not reach it.
  engine::Sequence(this)
      .Append(tween::Scale(this, giftOpenAnimTransform, {giftOpenTargetScale, 1}, giftOpenAnimDuration))
      .Wait(giftOpenAnimDelay)
      .Call(std::move(opened));
}

}  // namespace event
