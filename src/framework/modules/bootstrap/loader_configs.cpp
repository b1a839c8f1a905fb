/*
 * Hooks the module list into the project context and, when installed, binds the module system and
 * then the modules. The list is walked in three passes: the configs of all modules, then their
 * installers, then the queueing for injection. An installer can thus count on the configs of
 * modules further down the list being bound already.
 */
#include "framework/modules/bootstrap/loader_configs.h"

#include "framework/modules/bootstrap/configs_installer.h"
#include "framework/modules/bootstrap/core_installers.h"
#include "framework/modules/registry/modules_controller.h"
#include "framework/modules/registry/modules_loader.h"

namespace framework {

void LoaderConfigs::HookIntoProjectContext() {
  const auto configs = engine::Assets::Require<LoaderConfigs>("LoaderConfigs");
  // Optional, unlike the config above: when none is found, the hook leaves it out.
  const auto extra = engine::Assets::Find<ConfigsInstaller>("ConfigsInstaller");
  engine::ProjectContext::PreInstall().Add(engine::ProjectContext::HookOwner(), [=](engine::Context& project) {
    project.assetInstallers.insert(project.assetInstallers.begin(), configs);
    if (extra) project.assetInstallers.push_back(extra);
    OrderExtension::Sort(project.assetInstallers);
  });
}

void LoaderConfigs::Describe(engine::Fields& fields) {
  fields("m_mainModuleConfig", MainModuleConfig);
  fields("m_configs", Configs);
}

void LoaderConfigs::InstallBindings(engine::Container& container) {
  container.BindInstance(this);
  container.Bind<ModulesController>();
  container.Bind<ModulesContainer>();
  container.Bind<ModulesLoader>();
  for (const auto& config : Configs) config->InstallConfigs(container);
  for (const auto& config : Configs) config->InstallBindings(container);
  for (const auto& config : Configs) container.QueueForInject(config.get());
  // Called directly and not listed as an installer, so its bindings come with this config, after
  // those of the modules.
  MetaCoreInstaller().InstallBindings(container);
}

}  // namespace framework
