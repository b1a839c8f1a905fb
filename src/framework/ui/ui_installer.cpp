/*
 * Registers the configuration, the manager made from its template, the command factories and the
 * panel signals in the container.
 */
#include "framework/ui/ui_installer.h"

#include "framework/ui/commands/change_panel_command.h"
#include "framework/ui/commands/update_panel_command.h"
#include "framework/ui/core_ui_config.h"
#include "framework/ui/loading/ui_loading_awaiter.h"
#include "framework/ui/panel_signals.h"
#include "framework/ui/ui_manager.h"

namespace framework {

void UIInstaller::Describe(engine::Fields& fields) {
  fields("_uiManagerTemplate", _uiManagerTemplate);
  fields("m_coreUIConfig", m_coreUIConfig);
}

void UIInstaller::InstallBindings(engine::Container& container) {
  container.BindInstance(m_coreUIConfig);
  container.Bind<UIManager>().FromTemplate(_uiManagerTemplate);
  // Made up front: it learns of the overlay only from `ShowPanelSignal`, so it would miss one
  // shown before it existed.
  container.Bind<UILoadingAwaiter>().Eager();

  // `UIManager::Inject` resolves all six factories, so each needs its binding here.
  container.Bind<LoadPanelCommand::Factory>();
  container.Bind<ShowPanelCommand::Factory>();
  container.Bind<HidePanelCommand::Factory>();
  container.Bind<UnloadPanelCommand::Factory>();
  container.Bind<ChangePanelCommand::Factory>();
  container.Bind<UpdatePanelCommand::Factory>();

  container.DeclareSignal<ShowPanelSignal>();
  container.DeclareSignal<HidePanelSignal>();
  container.DeclareSignal<StartHidePanelSignal>();
  container.DeclareSignal<StartShowPanelSignal>();
}

}  // namespace framework
