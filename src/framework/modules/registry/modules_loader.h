#pragma once

#include <memory>
#include <string_view>

#include "framework/core/commands/action_command.h"
#include "framework/modules/commands/load_module_commands.h"

namespace framework {

class LoaderConfigs;
class Module;

/// Turns the module configs into load commands, which the caller executes, and unloads modules.
class ModulesLoader final : public engine::Object {
 public:
  using ConfigPtr = std::shared_ptr<LoadingModuleConfig>;

  void Inject(engine::Container& container) override;

  /// Loads the project's data models, and then the modules. A record that cannot be read does not stop it.
  std::shared_ptr<AbstractCommand> GetModulesLoader(bool onStart);
  /// `callback` gets the config at the end of the frame after the load has ended, whatever its result. Throws if there
  /// is no such config.
  std::shared_ptr<AbstractCommand> GetModuleLoader(std::string_view moduleName,
                                                   engine::Callback<ConfigPtr> callback = {});

  /// Null when there is none; throws when there are several.
  ConfigPtr GetLoadModuleConfig(std::string_view moduleName) const;
  /// Whether the module is configured and its validator, if any, agrees.
  bool IsCanShow(std::string_view moduleName, const ModuleArgs& args) const;

  /// Unloads the module if its config says to unload on hide.
  void TryUnloadModule(Module& module);
  /// The module stays registered until its context has gone.
  void UnloadModule(Module& module, LoadingModuleConfig& config);

 private:
  std::shared_ptr<AbstractCommand> IgnoringFailure(std::shared_ptr<AbstractCommand> command);
  engine::Task ReportLoaded(ConfigPtr config, engine::Callback<ConfigPtr> callback);

  engine::Ref<engine::Container> projectContainer;
  engine::Ref<LoaderConfigs> m_loaderConfigs;
  engine::Ref<MacroCommandsFactory> m_macroCommandsFactory;
  engine::Ref<LoadModuleByConfigCommand::Factory> m_loadModuleByConfigCommandsFactory;
};

}  // namespace framework
