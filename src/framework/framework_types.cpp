/*
 * Registers the framework's types by calling the registration functions of the modules, the UI and
 * the game core in turn, then adds three ad types itself.
 */
#include "framework/framework_types.h"

#include "engine/assets/registry.h"
#include "framework/core/ads/abstract_ad_manager.h"
#include "framework/core/ads/ad_network_keys.h"
#include "framework/core/ads/ondrel_ads_simulator.h"
#include "framework/game_core/game_core_types.h"
#include "framework/modules/module_types.h"
#include "framework/ui/ui_types.h"

namespace framework {

void RegisterFrameworkTypes(engine::Registry& registry) {
  RegisterModuleTypes(registry);
  RegisterUiTypes(registry);
  RegisterGameCoreTypes(registry);
  registry.Add<AbstractAdConfig, OndrelAdsSimulationConfig, SkAdNetworkIdentifiers>();
}

}  // namespace framework
