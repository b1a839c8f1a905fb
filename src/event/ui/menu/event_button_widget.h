#pragma once

#include "event/scheduling/event_show_controller.h"
#include "flow/screens/toolkit/button_widget.h"
#include "framework/ui/panels/ui_panel_data.h"

namespace engine {
class Node;
class SignalBus;
class Text;
}  // namespace engine

namespace flow {
struct EventAvailabilityChangedSignal;
}

namespace event {

class LevelEventData;

/// The menu's way into the event, there only while the event runs. It counts down the time that is left, and wears a
/// badge the first time it is ever seen.
class EventButtonWidget final : public flow::ButtonWidget {
 public:
  void Describe(engine::Fields& fields) override;
  void Inject(engine::Container& container) override;
  void ShowWidget(const framework::PanelData& widgetData, bool immediate) override;
  void HideWidget(bool immediate) override;

  bool IsShow() const { return isShow; }

 private:
  void OnWake() override;
  void OnAvailabilityChanged(const flow::EventAvailabilityChangedSignal& signal);
  void OnEventTimeChanged(TimeSpan remaining);

  engine::Ref<engine::Text> timerText;
  engine::Ref<engine::Node> announcerObject;
  bool isShow = false;

  engine::Ref<EventShowController> eventShowController;
  engine::Ref<engine::SignalBus> signalBus;
  engine::Ref<LevelEventData> levelEventData;
};

}  // namespace event
