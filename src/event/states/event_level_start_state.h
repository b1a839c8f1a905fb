#pragma once

#include "event/states/base_event_state.h"

namespace event {

/// Passed through once for each event level that has been loaded: counts the attempt and starts the waves.
class EventLevelStartState : public BaseEventState {
 protected:
  void OnEnter() override;
  virtual void OnTrackEvent();
};

}  // namespace event
