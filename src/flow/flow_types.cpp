#include "flow/flow_types.h"

#include "engine/assets/registry.h"

namespace flow {

void RegisterFlowTypes(engine::Registry&) {}

}  // namespace flow
