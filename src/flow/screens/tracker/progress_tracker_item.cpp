/*
 * Colours one marker and its line by state, and can blink them between two colours. `Setup` sets
 * the resting look; `FailBlink` then animates on top of it and relies on the state and the enabled
 * images that `Setup` left.
 */
#include "flow/screens/tracker/progress_tracker_item.h"

#include "engine/tween/tweens.h"
#include "engine/ui/image.h"

namespace flow {

using enum EProgressTrackerItemState;

void ProgressTrackerItem::Describe(engine::Fields& fields) {
  fields("previousColor", previousColor);
  fields("nextColor", nextColor);
  fields("failColor", failColor);
  fields("backImg", backImg);
  fields("frontImg", frontImg);
  fields("lineImg", lineImg);
  fields("checkImg", checkImg);
  fields("blinkDuration", blinkDuration);
}

void ProgressTrackerItem::Setup(EProgressTrackerItemState newState, bool last) {
  // A tween still running would paint over the colours set below.
  StopBlink();
  state = newState;
  lineImg->SetEnabled(!last);
  lineImg->color = state == Previous ? previousColor : nextColor;
  frontImg->color = FrontColor();
  backImg->SetEnabled(state == Current || state == FailRed);
  checkImg->SetEnabled(state == Previous);
}

engine::Color ProgressTrackerItem::FrontColor() const {
  if (state == FailRed) return failColor;
  // FailGreen looks like a finished room here, but gets neither the tick nor the halo.
  return state == Previous || state == FailGreen ? previousColor : nextColor;
}

void ProgressTrackerItem::FailBlink() {
  StopBlink();
  const engine::Color checkColor = checkImg->color;
  const auto blend = [this, checkColor](float lost) {
    // `lost` runs from 0 to 1 and back, so 0.5 is halfway between the two colours.
    frontImg->color = engine::Lerp(previousColor, nextColor, lost);
    if (checkImg->IsEnabled()) checkImg->color = engine::Lerp(checkColor, nextColor, lost);
    // Other lines already have `nextColor`.
    if (lineImg->IsEnabled() && state == Previous) lineImg->color = frontImg->color;
  };
  blinkSequence = engine::tween::Value(this, 0.0f, 1.0f, blinkDuration, blend)
                      .Eased(engine::Ease::Linear)
                      .Looped(engine::Tween::kForever, engine::Loop::Yoyo);
}

}  // namespace flow
