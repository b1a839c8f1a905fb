#pragma once

#include <memory>
#include <vector>

#include "engine/inject/context.h"
#include "framework/core/waiters/order.h"
#include "framework/modules/bootstrap/loading_module_config.h"

namespace framework {

/// The config "LoaderConfigs": which modules exist. It installs the module system and every module's own bindings.
class LoaderConfigs final : public engine::AssetInstaller, public IOrder {
 public:
  /// The start-up hook that has the project context install this config and, if there is one, "ConfigsInstaller".
  static void HookIntoProjectContext();

  void Describe(engine::Fields& fields) override;
  int Order() const override { return -50; }
  void InstallBindings(engine::Container& container) override;

  /// The module shown at the end of start-up; may be null.
  std::shared_ptr<LoadingModuleConfig> MainModuleConfig;
  /// In the order in which the modules are bound and loaded.
  std::vector<std::shared_ptr<LoadingModuleConfig>> Configs;
};

}  // namespace framework
