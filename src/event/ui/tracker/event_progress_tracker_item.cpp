#include "event/ui/tracker/event_progress_tracker_item.h"

#include "engine/assets/fields.h"
#include "engine/core/math.h"
#include "engine/scene/node.h"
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
}

void EventProgressTrackerItem::Setup(flow::EProgressTrackerItemState newState, bool withStar) {
  using enum flow::EProgressTrackerItemState;
  state = newState;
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

}  // namespace event
