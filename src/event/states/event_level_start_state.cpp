#include "event/states/event_level_start_state.h"

#include "event/scheduling/level_event_data.h"
#include "event/waves/event_level_controller.h"
#include "framework/core/analytics/analytics.h"
namespace event {

void EventLevelStartState::OnEnter() {
  OnTrackEvent();
  levelEventData->IncreaseAttemptsCount();
  Level().StartLevel();
  Animator->SetTrigger(framework::GameState::OnNext);
}

void EventLevelStartState::OnTrackEvent() {
  analytics->CustomEvent("bonus_start_level", {{"step_number", 1}, {"bonus_level_number", LevelNumber()}});
}

}  // namespace event
