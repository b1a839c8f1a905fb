#pragma once

#include "framework/modules/operations/operation.h"

namespace framework {

/// Loads a module under the loading overlay and shows it. It completes with false, and the overlay goes, when the load
/// fails; also with false when the validator has changed its mind, which leaves the module loaded and hidden.
class ShowModuleOperation final : public ModuleOperation {
 public:
  using Factory = engine::Factory<ShowModuleOperation, std::string, ModuleArgs>;

  ShowModuleOperation(std::string moduleName, ModuleArgs args)
      : m_moduleName(std::move(moduleName)), m_args(std::move(args)) {}
  void Inject(engine::Container& container) override;

  /// Leaves the overlay up after the show, for a `HideLoadingOperation` to take down.
  void DontHideLoading() { m_hideLoading = false; }
  /// Its steps, for another operation to run as one of its own. They work only while this operation lives.
  std::shared_ptr<AbstractCommand> Command() const { return m_sequenceCommand; }

 private:
  void ShowLoadingStep(const ActionCommand::Done& done);
  void LoadStep(const ActionCommand::Done& done);
  void HideLoadingStep(const ActionCommand::Done& done);
  void ShowStep(const ActionCommand::Done& done);

  std::string m_moduleName;
  ModuleArgs m_args;
  bool m_hideLoading = true;
  engine::Ref<BaseModule> loadedModule;
};

}  // namespace framework
