/*
 * Registers the framework's module types with the engine and queues its start-up hooks. Plain
 * types are added by class alone, while the currencies are stored records and also get an explicit
 * type name. The hooks are only handed over here and run later, around the first scene.
 */
#include "framework/modules/module_types.h"

#include "engine/assets/registry.h"
#include "framework/core/extensions/debug_tools.h"
#include "framework/core/extensions/network_extension.h"
#include "framework/core/util/device_change.h"
#include "framework/modules/audio/audio_installer.h"
#include "framework/modules/audio/button_click_sound.h"
#include "framework/modules/bootstrap/configs_installer.h"
#include "framework/modules/bootstrap/core_loader_configs.h"
#include "framework/modules/bootstrap/loader_configs.h"
#include "framework/modules/bootstrap/loading.h"
#include "framework/modules/geo/ip_api_waiter.h"
#include "framework/modules/loading/loading_controller.h"
#include "framework/modules/loading/loading_screen_controller.h"
#include "framework/modules/loading/splash_screen_controller.h"
#include "framework/modules/registry/module_parts.h"
#include "framework/modules/rewards/get_reward.h"
#include "framework/modules/rewards/rewards_resources_manager.h"
#include "framework/modules/ui/depended_ui.h"

namespace framework {
namespace {

template <class Currency>
void AddStoredCurrency(engine::Registry& registry) {
  // The name ends its first part with the C++ class name, so renaming a currency class changes the
  // name it is registered under, and records stored under the old name would no longer match it.
  registry.AddStored<IItem, Currency>(fmt::format(
      "Modules.Core.Modules.Scripts.Model.Item.Currency.{}, Ondrel.Core.Modules", engine::ClassName(typeid(Currency))));
}

}  // namespace

void RegisterModuleTypes(engine::Registry& registry) {
  registry.Add<DeviceChange, CrashReportTester, NetworkConfig>();
  registry.Add<CoreLoaderConfigs, LoaderConfigs, ConfigsInstaller, LoadingModuleConfig, LoadDataConfig>();
  registry.Add<Module, ModuleViewBase, DependedUiBase, TemplateModuleInstaller, ScriptableModuleInstaller>();
  registry.Add<LoadingController, LoadingScreenController, SplashScreenController, IpApiConfig, IpApiInstaller>();
  registry.Add<AudioInstaller, AudioManager, AudioDatabase, ButtonClickSound>();
  registry.Add<CoinsRewardConfig, GetReward, RewardsResources, RewardsResourcesManager>();
  // Each currency needs its own call, since the name is built for one class at a time.
  AddStoredCurrency<CoinsCurrency>(registry);
  AddStoredCurrency<CrystalsCurrency>(registry);

  // Appended without a check for duplicates, so registering twice would queue each hook twice. The
  // core configs' hook is queued ahead of the loader configs' one.
  registry.beforeFirstScene.push_back(CoreLoaderConfigs::HookIntoProjectContext);
  registry.beforeFirstScene.push_back(LoaderConfigs::HookIntoProjectContext);
  registry.afterFirstScene.push_back(DebugTools::Register);
}

}  // namespace framework
