#pragma once

#include "event/states/base_event_state.h"

namespace event {

/// The player has died in an event level, which waits, halted, for a revive. After giving up its scene stays until the
/// menu shows a level of its own.
class EventLevelFailState final : public BaseEventState {
 private:
  void OnEnter() override;
  void OnStateComplete() override { LeaveFolded({this, &EventLevelFailState::LeaveForHub}); }
  void OnLevelRestart() override;
  void OnReturnToMenu() override;

  void LeaveForHub();
};

}  // namespace event
