#pragma once

#include "flow/states/event_link.h"

namespace event {

using flow::IEventState;

/// Carries the wish to enter the event from the menu's widgets to the menu state.
class EventStateManagerProxy final : public engine::Object, public IEventState {
 public:
  void OnEventState() override { OnEventStateEvent.Raise(); }
};

}  // namespace event
