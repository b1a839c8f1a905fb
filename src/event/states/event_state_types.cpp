#include "event/states/event_state_types.h"

#include "engine/assets/registry.h"
#include "event/states/event_level_complete_state.h"
#include "event/states/event_level_fail_state.h"
#include "event/states/event_level_start_state.h"
#include "event/states/event_state.h"
#include "event/states/event_sublevel_start_state.h"

namespace event {

void RegisterEventStateTypes(engine::Registry& registry) {
  registry.Add<EventState>();
  registry.Add<EventLevelStartState>();
  registry.Add<EventSublevelStartState>();
  registry.Add<EventLevelCompleteState>();
  registry.Add<EventLevelFailState>();
}

}  // namespace event
