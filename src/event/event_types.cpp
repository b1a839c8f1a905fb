/*
 * Adds the event's config and installer to the registry, then passes the same registry on to the
 * waves, states and UI parts of this layer.
 */
#include "event/event_types.h"

#include "engine/assets/registry.h"
#include "event/scheduling/event_config.h"
#include "event/scheduling/event_installer.h"
#include "event/states/event_state_types.h"
#include "event/ui/event_ui_types.h"
#include "event/waves/waves_types.h"

namespace event {

void RegisterEventTypes(engine::Registry& registry) {
  registry.Add<EventConfig, EventInstaller>();
  RegisterWavesTypes(registry);
  RegisterEventStateTypes(registry);
  RegisterEventUiTypes(registry);
}

}  // namespace event
