#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace engine {
class Text;
}

namespace event {

class EventShowController;

/// Keeps a label at the time that the event has left.
class EventTimerView final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void Inject(engine::Container& container) override;

  /// Writes the time into `label` on every frame of a run, for as long as the label exists.
  static void CountDown(EventShowController& controller, engine::Text& label);

 private:
  void OnWake() override { CountDown(*eventShowController, *timerText); }

  engine::Ref<engine::Text> timerText;
  engine::Ref<EventShowController> eventShowController;
};

}  // namespace event
