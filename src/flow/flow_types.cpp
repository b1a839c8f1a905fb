/*
 * Fills one registry with this layer's types: the start-up ones are added directly, and each group
 * of screens or states adds its own through its function.
 */
#include "flow/flow_types.h"

#include "engine/assets/registry.h"
#include "flow/distributor/distributor_types.h"
#include "flow/screens/level_screens_types.h"
#include "flow/screens/menu/menu_types.h"
#include "flow/screens/skins/skin_screen_types.h"
#include "flow/screens/toolkit/toolkit_types.h"
#include "flow/startup/game_installer.h"
#include "flow/startup/loading_panel.h"
#include "flow/startup/skin_data_installer.h"
#include "flow/states/state_types.h"

namespace flow {

void RegisterFlowTypes(engine::Registry& registry) {
  // The registered name differs from the class name, so refer to it as BootLoadingPanel.
  registry.AddAs<LoadingPanel>("BootLoadingPanel");
  registry.Add<GameInstaller, SkinDataInstaller>();
  RegisterDistributorTypes(registry);
  RegisterToolkitTypes(registry);
  RegisterMenuTypes(registry);
  RegisterLevelScreensTypes(registry);
  RegisterSkinScreenTypes(registry);
  RegisterStateTypes(registry);
}

}  // namespace flow
