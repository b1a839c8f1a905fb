#pragma once

#include <map>
#include <memory>
#include <string>

#include "framework/modules/operations/hide_module_operation.h"
#include "framework/modules/operations/show_module_operation.h"
#include "framework/modules/registry/modules_container.h"

namespace framework {

class IWaitersController;
class LoaderConfigs;
class LoadingModuleConfig;
class ModulesLoader;

// Both are fired inside the request, before the operation has done anything.
struct ShowModuleSignal {
  std::shared_ptr<ShowModuleOperation> Operation;
  std::string ModuleName;
};
struct HideModuleSignal {
  std::shared_ptr<HideModuleOperation> Operation;
  std::string ModuleName;
};

/// The front of the module system. Its operations begin at the end of the next frame; until then the caller may chain
/// onto them.
class ModulesController final : public engine::Object {
 public:
  void Inject(engine::Container& container) override;

  /// Null, and nothing happens, when no module of that name is configured or its validator refuses.
  std::shared_ptr<ShowModuleOperation> TryShowModule(const std::string& moduleName, const ModuleArgs& args = nullptr);
  std::shared_ptr<ShowModuleOperation> TryShowModule(const LoadingModuleConfig& config,
                                                     const ModuleArgs& args = nullptr);
  bool IsCanShow(const std::string& moduleName, const ModuleArgs& args = nullptr) const;

  /// Throws for a name that is not registered.
  std::shared_ptr<HideModuleOperation> HideModule(const std::string& moduleName);
  std::shared_ptr<HideModuleOperation> HideModule(Module& module);
  /// Unloads the module if its config says to unload on hide.
  void UnloadModule(Module& module);

  // For start-up.
  std::shared_ptr<AbstractCommand> GetModulesLoader(bool onStart);
  std::shared_ptr<AbstractCommand> GetWaitersLoader();
  /// May be null.
  std::shared_ptr<LoadingModuleConfig> MainModuleConfig() const;

  // For the `Registrator` of a module's context.
  void AddModuleFromContainer(engine::Container& context);
  void RemoveModule(engine::Container& context);

  engine::Event<Module&> ModuleAddedEvent;
  engine::Event<Module&> ModuleRemoveEvent;
  engine::Event<Module&> OnModuleShowEvent;
  engine::Event<Module&> OnModuleHideEvent;

  engine::Ref<ModulesContainer> Container;
  engine::Ref<ModulesLoader> Loader;

 private:
  static ModuleContainer ResolveModulesContainer(engine::Container& context);
  void FollowShows(Module& module);

  engine::Ref<LoaderConfigs> m_loaderConfigs;
  engine::Ref<HideModuleOperation::Factory> m_hideModuleOperationFactory;
  engine::Ref<ShowModuleOperation::Factory> m_showModuleOperationFactory;
  /// By the logic root's instance id.
  std::map<int, engine::Subscription> m_subscribes;
  engine::Ref<IWaitersController> waitersController;
  engine::Ref<engine::SignalBus> m_signalBus;
};

}  // namespace framework
