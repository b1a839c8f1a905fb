/*
 * Connects a label to the controller's time updates, either for this component's own text or for a
 * panel that passes in its label.
 */
#include "event/ui/menu/event_timer_view.h"

#include "engine/assets/fields.h"
#include "engine/inject/container.h"
#include "engine/ui/text.h"
#include "event/scheduling/event_show_controller.h"

namespace event {

void EventTimerView::Describe(engine::Fields& fields) { fields("timerText", timerText); }

void EventTimerView::Inject(engine::Container& container) {
  eventShowController = container.Resolve<EventShowController>();
}

void EventTimerView::CountDown(EventShowController& controller, engine::Text& label) {
  // The label itself owns the subscription, because the handler holds a bare reference to it and
  // must not outlive it.
  controller.OnEventTimeChanged.Add(
      &label, [&label](TimeSpan remaining) { label.SetText(EventShowController::GetFormattedTime(remaining)); });
}

}  // namespace event
