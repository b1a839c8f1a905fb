/*
 * Builds the showing of a module from four steps: overlay up, load, overlay down, show. The load
 * step leaves the module in `loadedModule`, from which the last step takes it.
 */
#include "framework/modules/operations/show_module_operation.h"

#include "framework/ui/ui_manager.h"
#include "framework/ui/ui_panels.h"

namespace framework {

void ShowModuleOperation::Inject(engine::Container& container) {
  ModuleOperation::Inject(container);
  AddStep({this, &ShowModuleOperation::ShowLoadingStep});
  AddStep({this, &ShowModuleOperation::LoadStep});
  AddStep({this, &ShowModuleOperation::HideLoadingStep});
  AddStep({this, &ShowModuleOperation::ShowStep});
}

void ShowModuleOperation::ShowLoadingStep(const ActionCommand::Done& done) {
  m_uiManager->ShowPanel(UIPanels::LoadingPanel);
  done(true);
}

void ShowModuleOperation::LoadStep(const ActionCommand::Done& done) {
  const auto onLoaded = [this, done](bool loaded, BaseModule* module) {
    // The overlay is taken down here even after `DontHideLoading`, and the step reports its
    // failure only once the overlay has been asked to go.
    if (!loaded) return HideLoadingPanel({this, [done] { done(false); }});
    loadedModule = module;
    done(true);
  };
  LoadModule(m_moduleName, m_args, {this, onLoaded});
}

void ShowModuleOperation::HideLoadingStep(const ActionCommand::Done& done) {
  if (!m_hideLoading) return done(true);
  HideLoadingPanel({this, [done] { done(true); }});
}

void ShowModuleOperation::ShowStep(const ActionCommand::Done& done) {
  // Asks the validator again, since its answer may have changed during the load. `Show` runs only
  // if the first two tests pass.
  done(loadedModule && IsCanShow(m_moduleName, m_args) && engine::Guarded([this] { loadedModule->Show(); }));
}

}  // namespace framework
