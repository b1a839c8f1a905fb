#pragma once

#include <memory>
#include <vector>

#include "engine/inject/context.h"

namespace framework {

/// Binds a list of configs. The one named "ConfigsInstaller", if there is one, installs into the project container.
class ConfigsInstaller final : public engine::AssetInstaller {
 public:
  /// Binds each config under its class and its interfaces, and has it injected.
  static void InstallBindings(engine::Container& container,
                              const std::vector<std::shared_ptr<engine::Config>>& configs);

  void Describe(engine::Fields& fields) override { fields("m_configs", m_configs); }
  void InstallBindings(engine::Container& container) override { InstallBindings(container, m_configs); }

 private:
  std::vector<std::shared_ptr<engine::Config>> m_configs;
};

}  // namespace framework
