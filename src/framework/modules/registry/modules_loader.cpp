/*
 * Builds load commands from the module configs, answers whether a module may be shown, and takes
 * modules down again. The start-up sequence runs the data models' loaders before the module
 * configs, while a single module gets a command of its own. Configs are looked up by name, and for
 * unloading that name is the logic root's type name. Commands are returned unexecuted, so the
 * caller can attach to them first.
 */
#include "framework/modules/registry/modules_loader.h"

#include <stdexcept>

#include "framework/core/util/behaviour_extension.h"
#include "framework/modules/base/module.h"
#include "framework/modules/bootstrap/loader_configs.h"

namespace framework {

void ModulesLoader::Inject(engine::Container& container) {
  projectContainer = &container;
  m_loaderConfigs = container.Resolve<LoaderConfigs>();
  m_macroCommandsFactory = container.Resolve<MacroCommandsFactory>();
  m_loadModuleByConfigCommandsFactory = container.Resolve<LoadModuleByConfigCommand::Factory>();
}

std::shared_ptr<AbstractCommand> ModulesLoader::GetModulesLoader(bool onStart) {
  auto sequence = m_macroCommandsFactory->Create(MacroCommandType::Sequence);
  for (const auto& model : projectContainer->ResolveAll<DataModelBase>()) {
    sequence->Add(IgnoringFailure(model->GetLoader()));
  }
  for (const ConfigPtr& config : m_loaderConfigs->Configs) {
    sequence->Add(m_loadModuleByConfigCommandsFactory->Create(config, onStart));
  }
  return sequence;
}

// Wraps a command so that the sequence around it goes on: the wrapper runs it and reports true
// whatever the result was. The action holds the shared pointer, which keeps the command alive
// until it is run.
std::shared_ptr<AbstractCommand> ModulesLoader::IgnoringFailure(std::shared_ptr<AbstractCommand> command) {
  return std::make_shared<ActionCommand>(ActionCommand::Action(this, [this, command](const ActionCommand::Done& done) {
    command->Then({this, [done] { done(true); }});
    command->Execute();
  }));
}

std::shared_ptr<AbstractCommand> ModulesLoader::GetModuleLoader(std::string_view moduleName,
                                                                engine::Callback<ConfigPtr> callback) {
  const ConfigPtr config = GetLoadModuleConfig(moduleName);
  if (!config) throw std::out_of_range(fmt::format("LoadingModuleConfig '{}' not found", moduleName));
  auto command = m_loadModuleByConfigCommandsFactory->Create(config, false);
  if (callback) command->Then({this, [=, this] { Start(ReportLoaded(config, callback)); }});
  return command;
}

// Takes its parameters by value, because the coroutine goes on after the caller has returned;
// references could dangle by then.
engine::Task ModulesLoader::ReportLoaded(ConfigPtr config, engine::Callback<ConfigPtr> callback) {
  co_await BehaviourExtension::EndOfNextFrame();
  callback(config);
}

ModulesLoader::ConfigPtr ModulesLoader::GetLoadModuleConfig(std::string_view moduleName) const {
  ConfigPtr found;
  for (const ConfigPtr& config : m_loaderConfigs->Configs) {
    if (config->Name() != moduleName) continue;
    // The search goes on after a hit in order to notice duplicates. With configs named A, B, A,
    // asking for B gives the second, and asking for A throws at the third.
    if (found) throw std::logic_error(fmt::format("More than one module config is named '{}'", moduleName));
    found = config;
  }
  return found;
}

bool ModulesLoader::IsCanShow(std::string_view moduleName, const ModuleArgs& args) const {
  const ConfigPtr config = GetLoadModuleConfig(moduleName);
  // A module without a config gives false, but a name used twice still throws from the lookup.
  return config && config->IsCanShow(args);
}

void ModulesLoader::TryUnloadModule(Module& module) {
  const ConfigPtr config = GetLoadModuleConfig(module.TypeName());
  // A module without a config stays loaded.
  if (config && config->UnloadOnHide()) UnloadModule(module, *config);
}

void ModulesLoader::UnloadModule(Module& module, LoadingModuleConfig& config) {
  // For a module made from a template asset: its node is destroyed before the asset is released.
  // After this block only `config` is read, since `module` may be gone with its node.
  if (config.IsAssetRefValid()) {
    module.Context->GetNode()->Destroy();
    config.ModuleRef().ReleaseAsset();
  }
  // Runs for both kinds of module, and does nothing if the config lists no scenes. The unloading
  // is asynchronous, so the scenes may outlast this call.
  for (const SceneLoadingSettings& scene : config.Scenes()) engine::Scenes::UnloadAsync(scene.m_name);
}

}  // namespace framework
