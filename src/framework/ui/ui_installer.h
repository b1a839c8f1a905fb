#pragma once

#include "engine/inject/context.h"

namespace framework {

class CoreUIConfig;
class UIManager;

/// Binds the UI manager, its commands and its signals into the project's container.
class UIInstaller final : public engine::Installer {
 public:
  void Describe(engine::Fields& fields) override;
  void InstallBindings(engine::Container& container) override;

 private:
  engine::TemplateOf<UIManager> _uiManagerTemplate;
  std::shared_ptr<CoreUIConfig> m_coreUIConfig;
};

}  // namespace framework
