#pragma once

#include "event/states/base_event_state.h"

namespace event {

/// Lasts while an event level is played. A revive enters it again.
class EventSublevelStartState : public BaseEventState {
 protected:
  void OnEnter() override;
  void OnLevelComplete() override;
  void OnReturnToMenu() override;
  virtual void OnLevelFail();

 private:
  void LeaveForMenu();
};

}  // namespace event
