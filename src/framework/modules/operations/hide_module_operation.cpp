/*
 * Hides a module, either by itself or chained to showing another module or a panel. By default one
 * step does the hiding; a chain replaces that step, putting the show first and the hide after it.
 * Two events can hide the module earlier: the loading overlay appearing, or a panel's template
 * having loaded. Since these paths can overlap, they all end in HideModule, which does nothing for
 * a module already hidden.
 */
#include "framework/modules/operations/hide_module_operation.h"

#include "framework/modules/registry/modules_loader.h"
#include "framework/ui/commands/show_panel_command.h"
#include "framework/ui/loading/ui_loading_awaiter.h"
#include "framework/ui/ui_manager.h"

namespace framework {

void HideModuleOperation::Inject(engine::Container& container) {
  ModuleOperation::Inject(container);
  m_showModuleOperationFactory = container.Resolve<ShowModuleOperation::Factory>();
  subscribers.Add(m_uiLoadingAwaiter->LoadingVisualShow.Add(this, &HideModuleOperation::HideUnderCover), kOverlay);
  // Whoever still holds this operation must not see it hide the module's next show.
  Completed.Add(this, [this] { subscribers.FreeAllSubscribers(); });
  // The plain hide, in place until a chain resets the steps.
  AddStep({this, &HideModuleOperation::HideStep});
}

bool HideModuleOperation::AndShowModule(const std::string& showModuleName, const ModuleArgs& args) {
  // Tested before DropChain, so a refused show leaves the earlier chain or plain hide intact.
  if (!IsCanShow(showModuleName, args)) return false;
  DropChain();
  chainedShow = m_showModuleOperationFactory->Create(showModuleName, args);
  m_sequenceCommand->Add(chainedShow->Command());
  // DropChain removed the earlier hide step, so it is added again, now behind the show.
  AddStep({this, &HideModuleOperation::HideStep});
  return true;
}

void HideModuleOperation::AndShowPanel(const std::string& panelGuid, std::shared_ptr<UIPanelData> data,
                                       engine::Container* injectContainer, engine::Callback<> showAction,
                                       bool showInstance) {
  DropChain();
  const auto command = m_uiManager->ShowPanel(panelGuid, std::move(data), injectContainer, showAction, showInstance);
  auto* show = dynamic_cast<ShowPanelCommand*>(command.get());
  // While the template is still loading, the hide hangs on the panel's events and no steps are
  // added.
  if (show && !show->PanelLoaded) return HideWhenLoaded(*show);
  AddStep({this, [command](const ActionCommand::Done& done) {
             // The show may have ended before this step is reached.
             if (command->IsCompleted()) return done(true);
             command->Then(done);
           }});
  AddStep({this, &HideModuleOperation::HideStep});
}

void HideModuleOperation::DropChain() {
  ResetSteps();
  // Only the panel's subscriptions go; the overlay one from Inject must survive a change of chain.
  subscribers.FreeSubscribers(kPanel);
  waitsForPanelLoad = false;
}

void HideModuleOperation::HideWhenLoaded(ShowPanelCommand& show) {
  waitsForPanelLoad = true;
  // Hides as soon as the template is there, without waiting for the show to end, and completes the
  // operation.
  subscribers.Add(show.PanelLoadedEvent.Add(this, [this] { HideStep(Completion()); }), kPanel);
  // A show that ends before its template is there has failed or been cancelled.
  subscribers.Add(show.Then(Completion()), kPanel);
}

void HideModuleOperation::Start() {
  // With a panel still loading, the subscriptions complete the operation, so the step sequence is
  // not started.
  if (!waitsForPanelLoad) ModuleOperation::Start();
}

void HideModuleOperation::HideUnderCover() {
  // One overlay is enough: a later one must not trigger another hide.
  subscribers.FreeSubscribers(kOverlay);
  HideModule();
}

void HideModuleOperation::HideStep(const ActionCommand::Done& done) {
  HideModule();
  // Completes with true even if the overlay had already hidden the module and HideModule found
  // nothing to do.
  done(true);
}

void HideModuleOperation::HideModule() {
  // Also covers an operation that has no module to hide.
  if (!m_hideModule || !m_hideModule->IsShowed().Value()) return;
  m_hideModule->Hide();
  Loader->TryUnloadModule(*m_hideModule);
}

}  // namespace framework
