/*
 * Registers the five state classes of the flow; a new one has to be added to either list, and its
 * header included above.
 */
#include "flow/states/state_types.h"

#include "engine/assets/registry.h"
#include "flow/states/custom_level_complete_state.h"
#include "flow/states/custom_level_fail_state.h"
#include "flow/states/custom_level_start_state.h"
#include "flow/states/custom_menu_state.h"
#include "flow/states/custom_sub_level_start_state.h"

namespace flow {

void RegisterStateTypes(engine::Registry& registry) {
  registry.Add<CustomMenuState, CustomLevelStartState, CustomSubLevelStartState>();
  registry.Add<CustomLevelCompleteState, CustomLevelFailState>();
}

}  // namespace flow
