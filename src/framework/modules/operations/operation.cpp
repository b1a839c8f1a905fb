/*
 * Puts a frame between the request for an operation and its work, and gives module operations
 * their steps and their way of loading. `Execute` leads to a coroutine that calls the virtual
 * `Start` later; for a module operation this hands over the sequence that has been built up by
 * then. A load first looks in the registry, goes to the loader if the module is not there, and in
 * both cases ends in the module's own asset loading, whose outcome reaches the callback.
 */
#include "framework/modules/operations/operation.h"

#include "framework/core/util/behaviour_extension.h"
#include "framework/modules/registry/modules_container.h"
#include "framework/modules/registry/modules_loader.h"
#include "framework/ui/loading/ui_loading_awaiter.h"
#include "framework/ui/ui_manager.h"
#include "framework/ui/ui_panels.h"

namespace framework {

void Operation::Inject(engine::Container& container) {
  m_uiManager = container.Resolve<UIManager>();
  m_uiLoadingAwaiter = container.Resolve<UILoadingAwaiter>();
}

// The qualified name is needed: the virtual `Start()` declared in this class hides the overload of
// `Object` that takes a task.
void Operation::OnExecute() { Object::Start(StartAfterNextFrame()); }

engine::Task Operation::StartAfterNextFrame() {
  co_await BehaviourExtension::EndOfNextFrame();
  Start();
}

void Operation::HideLoadingPanel(engine::Callback<> then) {
  m_uiLoadingAwaiter->Wait({this, [this, then] {
                              m_uiManager->HidePanel(UIPanels::LoadingPanel);
                              then();
                            }});
}

void HideLoadingOperation::Start() {
  HideLoadingPanel({this, [this] { OnCompleted(true); }});
}

void ModuleOperation::Inject(engine::Container& container) {
  Operation::Inject(container);
  Loader = container.Resolve<ModulesLoader>();
  Container = container.Resolve<ModulesContainer>();
  m_sequenceCommandFactory = container.Resolve<SequenceCommand::Factory>();
  m_actionCommandFactory = container.Resolve<ActionCommand::Factory>();
  // Must come after the factories are resolved, as it creates the sequence from one of them. A
  // derived class calls this `Inject` first and adds its steps afterwards.
  ResetSteps();
}

void ModuleOperation::Start() { CompleteWith(*m_sequenceCommand); }

bool ModuleOperation::IsCanShow(const std::string& moduleName, const ModuleArgs& args) const {
  return Loader->IsCanShow(moduleName, args);
}

std::shared_ptr<AbstractCommand> ModuleOperation::GetModuleLoader(const std::string& moduleName, ModuleArgs args,
                                                                  LoadCallback callback) {
  std::shared_ptr<AbstractCommand> loader;
  if (Container->TryGetModule(moduleName)) {
    loader = m_sequenceCommandFactory->Create();  // Empty, so it completes at once.
  } else {
    loader = Loader->GetModuleLoader(moduleName);
  }
  // Attached before the command is handed out, so even the empty sequence, which completes at
  // once, cannot finish unheard. A module that was already registered therefore still loads its
  // assets with the new `args`.
  loader->Then({this, [=, this](bool loaded) {
                  loaded ? LoadModuleAssets(moduleName, args, callback) : callback(false, nullptr);
                }});
  return loader;
}

void ModuleOperation::LoadModule(const std::string& moduleName, ModuleArgs args, LoadCallback callback) {
  GetModuleLoader(moduleName, std::move(args), std::move(callback))->Execute();
}

void ModuleOperation::LoadModuleAssets(const std::string& moduleName, const ModuleArgs& args,
                                       const LoadCallback& callback) {
  const BaseModule::LoadCallback report(this, [callback](bool loaded, BaseModule& part) { callback(loaded, &part); });
  // Throws when the config's scenes or template hold no module of that name.
  if (!engine::Guarded([&] { Container->GetModule(moduleName).LoadAssets(args, report); })) callback(false, nullptr);
}

}  // namespace framework
