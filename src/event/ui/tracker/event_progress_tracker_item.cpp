/*
 * Draws one mark of the tracker as a dot or a star, in a colour and size that follow its state.
 * Setup sets the look, while FailBlink and StopBlink animate only the alpha of the same three
 * images. Because SetColor writes the alpha too, the order of colouring and blinking matters.
 */
#include "event/ui/tracker/event_progress_tracker_item.h"

#include "engine/assets/fields.h"
#include "engine/core/math.h"
#include "engine/scene/node.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"

namespace event {

void EventProgressTrackerItem::Describe(engine::Fields& fields) {
  fields("previousColor", previousColor);
  fields("nextColor", nextColor);
  fields("currentColor", currentColor);
  fields("starImage", starImage);
  fields("fullImage", fullImage);
  fields("halfImage", halfImage);
  fields("scaleRoot", scaleRoot);
  fields("selectScale", selectScale);
  fields("blinkDuration", blinkDuration);
}

void EventProgressTrackerItem::Setup(flow::EProgressTrackerItemState newState, bool withStar) {
  using enum flow::EProgressTrackerItemState;
  state = newState;
  // Only the current mark is enlarged, so a mark that turns to a failed state goes back to a scale
  // of 1.
  scaleRoot->SetLocalScale(state == Current ? engine::Vec3(selectScale, 1) : engine::Vec3(1));
  if (state == Current) SetColor(currentColor, withStar);
  if (state == Previous) SetColor(previousColor, withStar);
  if (state == Next) SetColor(nextColor, withStar);
}

void EventProgressTrackerItem::SetColor(engine::Color color, bool withStar) {
  fullImage->SetEnabled(!withStar);
  starImage->SetEnabled(withStar);
  halfImage->SetEnabled(withStar);
  fullImage->color = starImage->color = halfImage->color = color;
}

void EventProgressTrackerItem::FailBlink() {
  // Ends an earlier blink first, so two tweens never write the same alpha.
  StopBlink();
  // One run covers half the blink and the yoyo loop plays it back: a duration of 1 gives 0.5
  // seconds out and 0.5 seconds in.
  blink = engine::tween::Value(this, 1.0f, 0.0f, blinkDuration / 2, [this](float alpha) { SetAlpha(alpha); })
              .Eased(engine::Ease::InQuad)
              .Looped(engine::Tween::kForever, engine::Loop::Yoyo);
}

void EventProgressTrackerItem::StopBlink() {
  // The tween is killed before the alpha is restored, so it cannot overwrite the 1. That 1 also
  // replaces any alpha the state's colour had.
  blink.Kill();
  SetAlpha(1);
}

void EventProgressTrackerItem::SetAlpha(float alpha) {
  fullImage->color.a = starImage->color.a = halfImage->color.a = alpha;
}

}  // namespace event
