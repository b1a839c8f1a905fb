#include "flow/flow_types.h"

#include "engine/assets/registry.h"
#include "flow/startup/loading_panel.h"

namespace flow {

void RegisterFlowTypes(engine::Registry& registry) { registry.AddAs<LoadingPanel>("BootLoadingPanel"); }

}  // namespace flow
