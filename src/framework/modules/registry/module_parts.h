#pragma once

#include <vector>

#include "engine/inject/context.h"

namespace framework {

class ModulesController;

/// Binds what a module's context needs from the trees of `roots`: the state behaviours of their animators, then the
/// module's parts (logic root, view, UI), then its `Registrator`.
void InstallModuleParts(engine::Container& container, const std::vector<engine::Node*>& roots);

/// Keeps a module registered for as long as its context lives. A context without a logic root, such as the second
/// scene of a module, registers nothing.
class Registrator final : public engine::Object, public engine::IDisposable {
 public:
  explicit Registrator(engine::Container& container);
  void Dispose() override;

 private:
  engine::Ref<engine::Container> m_container;
  /// Empty unless a module was registered.
  engine::Ref<ModulesController> m_controller;
};

/// The installer on the top node of a module's template, beside its `NodeContext`.
class TemplateModuleInstaller final : public engine::Installer {
 public:
  void InstallBindings(engine::Container& container) override { InstallModuleParts(container, {GetNode()}); }
};

}  // namespace framework
