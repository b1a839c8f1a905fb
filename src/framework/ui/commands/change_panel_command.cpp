/*
 * Runs a show as its own step and lets the show's loaded event set off the hide, so both
 * animations can overlap. Nothing waits for the hide or reads its result.
 */
#include "framework/ui/commands/change_panel_command.h"

#include "framework/ui/panels/ui_panel.h"

namespace framework {

void ChangePanelCommand::Inject(engine::Container& container) {
  PanelCommand::Inject(container);
  m_showPanelCommandFactory = container.Resolve<ShowPanelCommand::Factory>();
  m_hidePanelCommandFactory = container.Resolve<HidePanelCommand::Factory>();
}

engine::Task ChangePanelCommand::Start() {
  const auto show = m_showPanelCommandFactory->Create(m_showing);
  show->PanelLoadedEvent.Add(this, &ChangePanelCommand::HideOldPanel);
  const bool shown = co_await Run(*show);
  if (shown) ShownPanel = show->Panel;
  OnCompleted(shown);
}

void ChangePanelCommand::HideOldPanel() {
  // The old panel may have been destroyed while the template was loading; then there is nothing to
  // hide.
  if (Panel) m_hidePanelCommandFactory->Create(Panel, m_showing.isInstanceAnim)->Execute();
}

}  // namespace framework
