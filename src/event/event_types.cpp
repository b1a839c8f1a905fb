#include "event/event_types.h"

#include "engine/assets/registry.h"
#include "event/states/event_state_types.h"
#include "event/ui/event_ui_types.h"

namespace event {

void RegisterEventTypes(engine::Registry& registry) {
  RegisterEventStateTypes(registry);
  RegisterEventUiTypes(registry);
}

}  // namespace event
