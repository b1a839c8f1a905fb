#pragma once

#include <memory>
#include <string>

#include "framework/core/commands/action_command.h"
#include "framework/core/commands/macro_commands.h"
#include "framework/modules/base/base_module.h"

namespace framework {

class ModulesContainer;
class ModulesLoader;
class UILoadingAwaiter;
class UIManager;

/// A command that begins at the end of the frame after its `Execute`, so whoever receives it can still change it.
class Operation : public AbstractCommand {
 public:
  void Inject(engine::Container& container) override;

 protected:
  virtual void Start() = 0;

  /// Waits until the loading overlay may go, asks it to hide, and calls back.
  void HideLoadingPanel(engine::Callback<> then);

  engine::Ref<UIManager> m_uiManager;
  engine::Ref<UILoadingAwaiter> m_uiLoadingAwaiter;

 private:
  void OnExecute() final;
  engine::Task StartAfterNextFrame();
};

/// Takes the loading overlay down as soon as it may go.
class HideLoadingOperation final : public Operation {
 public:
  using Factory = engine::Factory<HideLoadingOperation>;

 private:
  void Start() override;
};

/// An operation on a module, made of a sequence of steps.
class ModuleOperation : public Operation {
 public:
  /// The logic root is null when the load has failed.
  using LoadCallback = engine::Callback<bool, BaseModule*>;

  void Inject(engine::Container& container) override;

  bool IsCanShow(const std::string& moduleName, const ModuleArgs& args) const;
  /// A command that loads the module unless it is registered. Once it has completed the module loads its assets, and
  /// `callback` hears how that went.
  std::shared_ptr<AbstractCommand> GetModuleLoader(const std::string& moduleName, ModuleArgs args,
                                                   LoadCallback callback);
  void LoadModule(const std::string& moduleName, ModuleArgs args, LoadCallback callback);

 protected:
  void Start() override;

  /// Drops the steps so far.
  void ResetSteps() { m_sequenceCommand = m_sequenceCommandFactory->Create(); }
  void AddStep(ActionCommand::Action step) { m_sequenceCommand->Add(m_actionCommandFactory->Create(std::move(step))); }

  engine::Ref<ModulesLoader> Loader;
  engine::Ref<ModulesContainer> Container;
  std::shared_ptr<SequenceCommand> m_sequenceCommand;

 private:
  void LoadModuleAssets(const std::string& moduleName, const ModuleArgs& args, const LoadCallback& callback);

  engine::Ref<SequenceCommand::Factory> m_sequenceCommandFactory;
  engine::Ref<ActionCommand::Factory> m_actionCommandFactory;
};

}  // namespace framework
