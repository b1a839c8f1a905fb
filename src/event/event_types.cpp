#include "event/event_types.h"

#include "engine/assets/registry.h"

namespace event {

void RegisterEventTypes(engine::Registry&) {}

}  // namespace event
