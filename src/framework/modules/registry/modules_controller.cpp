/*
 * Starts show and hide operations on request, announces them on the signal bus, and keeps the
 * registry and its events in step with the contexts of modules. A context enters through
 * `AddModuleFromContainer`, which registers its parts, begins to follow whether the module is
 * shown, and then raises the added event. `RemoveModule` undoes this in reverse: event,
 * subscription, registry entry. Questions about configs and unloading go on to the loader.
 */
#include "framework/modules/registry/modules_controller.h"

#include <fmt/format.h>

#include "framework/core/waiters/waiter.h"
#include "framework/modules/bootstrap/loader_configs.h"
#include "framework/modules/registry/modules_loader.h"
#include "framework/modules/ui/depended_ui.h"

namespace framework {

void ModulesController::Inject(engine::Container& container) {
  m_loaderConfigs = container.Resolve<LoaderConfigs>();
  m_hideModuleOperationFactory = container.Resolve<HideModuleOperation::Factory>();
  m_showModuleOperationFactory = container.Resolve<ShowModuleOperation::Factory>();
  waitersController = container.Resolve<IWaitersController>();
  Container = container.Resolve<ModulesContainer>();
  Loader = container.Resolve<ModulesLoader>();
  m_signalBus = container.Resolve<engine::SignalBus>();
}

std::shared_ptr<ShowModuleOperation> ModulesController::TryShowModule(const std::string& moduleName,
                                                                      const ModuleArgs& args) {
  if (!IsCanShow(moduleName, args)) return nullptr;
  auto operation = m_showModuleOperationFactory->Create(moduleName, args);
  operation->Execute();
  // `Execute` has only scheduled the start, so a listener can still change the operation it
  // receives here, for example with `DontHideLoading`.
  m_signalBus->Fire(ShowModuleSignal{operation, moduleName});
  return operation;
}

std::shared_ptr<ShowModuleOperation> ModulesController::TryShowModule(const LoadingModuleConfig& config,
                                                                      const ModuleArgs& args) {
  return TryShowModule(config.Name(), args);
}

bool ModulesController::IsCanShow(const std::string& moduleName, const ModuleArgs& args) const {
  return Loader->IsCanShow(moduleName, args);
}

std::shared_ptr<HideModuleOperation> ModulesController::HideModule(const std::string& moduleName) {
  return HideModule(Container->GetModule(moduleName));
}

std::shared_ptr<HideModuleOperation> ModulesController::HideModule(Module& module) {
  auto operation = m_hideModuleOperationFactory->Create(&module);
  operation->Execute();
  m_signalBus->Fire(HideModuleSignal{operation, module.TypeName()});
  return operation;
}

void ModulesController::UnloadModule(Module& module) { Loader->TryUnloadModule(module); }

std::shared_ptr<AbstractCommand> ModulesController::GetModulesLoader(bool onStart) {
  return Loader->GetModulesLoader(onStart);
}

std::shared_ptr<AbstractCommand> ModulesController::GetWaitersLoader() { return waitersController->GetWaitersLoader(); }

std::shared_ptr<LoadingModuleConfig> ModulesController::MainModuleConfig() const {
  return m_loaderConfigs->MainModuleConfig;
}

void ModulesController::AddModuleFromContainer(engine::Container& context) {
  const ModuleContainer parts = ResolveModulesContainer(context);
  // Throws for a name already taken, before anything is subscribed or raised.
  Container->AddModuleFromContainer(context, parts);
  FollowShows(*parts.Module);
  // Raised last, so that a listener can already find the module in `Container` and its shows are
  // being followed.
  ModuleAddedEvent.Raise(*parts.Module);
}

ModuleContainer ModulesController::ResolveModulesContainer(engine::Container& context) {
  const auto modules = context.ResolveAll<Module>();
  if (modules.size() > 1) {
    std::vector<std::string> names;
    for (const auto& module : modules) names.push_back(module->TypeName());
    engine::LogError("Found many modules for {} that: {}", context.InstanceId(), fmt::join(names, ", "));
  }
  // With several logic roots the first is used, after the error above. With none, `at` throws;
  // `Registrator` avoids that by testing for a logic root before it calls the controller.
  return {modules.at(0), context.TryResolve<ModuleViewBase>(), context.TryResolve<DependedUiBase>()};
}

void ModulesController::FollowShows(Module& module) {
  // The right side of an assignment is evaluated before the left, so the map has no entry for this
  // id while `Subscribe` runs, and the test below drops the value that comes then. Making the
  // entry first would let that value through as a show or hide event.
  m_subscribes[module.InstanceId()] = module.IsShowed().Subscribe(this, [this, &module](bool shown) {
    // The value that comes inside the subscribing call is no change.
    if (!m_subscribes.contains(module.InstanceId())) return;
    (shown ? OnModuleShowEvent : OnModuleHideEvent).Raise(module);
  });
}

void ModulesController::RemoveModule(engine::Container& context) {
  Module& module = Container->GetModule(context);
  // Comes first, so that listeners still find the module registered.
  ModuleRemoveEvent.Raise(module);
  // The entry was made by `FollowShows` at registration. Once it is out of the map, the callback
  // there also ignores whatever value might still come.
  m_subscribes.extract(module.InstanceId()).mapped().Dispose();
  Container->RemoveContainer(context);
}

}  // namespace framework
