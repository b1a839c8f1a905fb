/*
 * Fills the container in two steps. `CoreInstaller` binds the signal bus, the basic command
 * factories, storage, the waiters' controller and one implementation each of ads and analytics.
 * `MetaCoreInstaller` adds the data models and the module system's commands and signals, and then
 * decorates ads and analytics, so it relies on the first step having run.
 */
#include "framework/modules/bootstrap/core_installers.h"

#include "engine/core/global.h"
#include "engine/platform/debug_overlay.h"
#include "framework/assets/assets_provider.h"
#include "framework/core/ads/ondrel_ads_proxy.h"
#include "framework/core/ads/ondrel_ads_simulator.h"
#include "framework/core/analytics/ondrel_analitycs_dummy.h"
#include "framework/core/analytics/ondrel_analytics_proxy.h"
#include "framework/core/waiters/waiters_controller.h"
#include "framework/modules/commands/load_module_commands.h"
#include "framework/modules/commands/preload_assets_command.h"
#include "framework/modules/registry/modules_controller.h"
#include "framework/storage/user.h"
#include "framework/ui/coins/coins_awaiter.h"

namespace framework {
namespace {

// The fold makes one binding for each listed command, from left to right; a type without a nested
// `Factory` does not compile.
template <class... Commands>
void BindFactories(engine::Container& container) {
  (container.Bind<typename Commands::Factory>(), ...);
}

}  // namespace

void CoreInstaller::InstallBindings(engine::Container& container) {
  container.InstallSignalBus();
  container.Bind<CustomMacroCommandsFactory>().As<MacroCommandsFactory>();
  BindFactories<SequenceCommand, ParallelCommand, ActionCommand>(container);
  container.BindInstance(std::make_shared<OndrelAdsSimulationConfig>());
  container.Bind<Storage>().As<IStorage>();
  container.Bind<OndrelAdsSimulator>().As<IAds>();
  container.Bind<OndrelAnalitycsDummy>().As<IAnalytics>();
  container.Bind<WaitersController>().As<IWaitersController>().Eager();
  engine::Global<engine::DebugOverlay>().Initialize();
}

void MetaCoreInstaller::InstallBindings(engine::Container& container) {
  DataModelBase::BindData<User>(container);
  IAutoBindDataModel::BindAll(container);
  BindFactories<LoadDataCommand, SaveDataCommand, LoadSceneCommand, LoadModuleSceneCommand, LoadModuleTemplateCommand,
                LoadModuleByConfigCommand, HideModuleOperation, ShowModuleOperation, HideLoadingOperation,
                PreloadAssetsCommand>(container);
  container.DeclareSignal<ShowModuleSignal>();
  container.DeclareSignal<HideModuleSignal>();
  container.Bind<AssetsProvider>();
  // Wraps the `IAds` binding that `CoreInstaller` made, so whoever resolves the interface gets the
  // proxy with the earlier implementation behind it. The same holds for analytics below.
  container.Decorate<IAds, OndrelAdsProxy>();
  container.Decorate<IAnalytics, OndrelAnalyticsProxy>();
  container.DeclareSignal<CoinsAwaiter>();
  // Bound with an id, since a bare `bool` could not be told apart from another one in the
  // container.
  container.BindValue(WaitersController::AUTO_START_WAITERS_ID, false);
}

}  // namespace framework
