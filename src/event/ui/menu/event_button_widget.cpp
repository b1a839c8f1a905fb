/*
 * Shows or hides the event's menu button as the event becomes available or ends, and keeps its
 * countdown text current. The availability signal and outside callers both go through ShowWidget
 * and HideWidget, where isShow filters out repeated calls. The same flag decides whether time
 * updates reach the text.
 */
#include "event/ui/menu/event_button_widget.h"

#include <utility>

#include "engine/assets/fields.h"
#include "engine/inject/container.h"
#include "engine/inject/signal_bus.h"
#include "engine/scene/node.h"
#include "engine/ui/text.h"
#include "event/scheduling/event_show_controller.h"
#include "event/scheduling/level_event_data.h"
#include "flow/states/event_link.h"

namespace event {

void EventButtonWidget::Describe(engine::Fields& fields) {
  ButtonWidget::Describe(fields);
  fields("timerText", timerText);
  fields("announcerObject", announcerObject);
}

void EventButtonWidget::Inject(engine::Container& container) {
  ButtonWidget::Inject(container);
  eventShowController = container.Resolve<EventShowController>();
  signalBus = container.Resolve<engine::SignalBus>();
  levelEventData = container.Resolve<LevelEventData>();
}

void EventButtonWidget::OnWake() {
  signalBus->Subscribe(this, &EventButtonWidget::OnAvailabilityChanged);
  eventShowController->OnEventTimeChanged.Add(this, &EventButtonWidget::OnEventTimeChanged);
  ButtonWidget::OnWake();
}

void EventButtonWidget::ShowWidget(const framework::PanelData& widgetData, bool immediate) {
  // Leaving here before the badge line matters: a refused show must not use up the one time the
  // badge appears.
  if (isShow || !eventShowController->EventAvailable()) return;
  // The exchange stores true and returns the old value: the first show gets false and turns the
  // badge on, later ones get true and turn it off. Showing the button is what sets the flag, and
  // saving makes that last.
  announcerObject->SetActive(!std::exchange(levelEventData->Data().EventClicked, true));
  levelEventData->Save();
  isShow = true;
  ButtonWidget::ShowWidget(widgetData, immediate);
}

void EventButtonWidget::HideWidget(bool immediate) {
  // Clears the flag and passes the hide on just once, so a hide without a show before it does
  // nothing.
  if (std::exchange(isShow, false)) ButtonWidget::HideWidget(immediate);
}

void EventButtonWidget::OnAvailabilityChanged(const flow::EventAvailabilityChangedSignal& signal) {
  signal.EventAvailable ? ShowWidget(nullptr, false) : HideWidget(false);
}

void EventButtonWidget::OnEventTimeChanged(TimeSpan remaining) {
  if (isShow) timerText->SetText(EventShowController::GetFormattedTime(remaining));
}

}  // namespace event
