#pragma once

#include "framework/ui/commands/hide_panel_command.h"
#include "framework/ui/commands/show_panel_command.h"

namespace framework {

/// Shows one panel in place of another, which starts to hide as soon as the new one's template has loaded. It
/// completes with the show; if the template cannot be loaded, the old panel stays.
class ChangePanelCommand final : public PanelCommand {
 public:
  using Factory = engine::Factory<ChangePanelCommand, UIPanel*, PanelRequest>;

  ChangePanelCommand(UIPanel* hidingPanel, PanelRequest showing)
      : PanelCommand(hidingPanel), m_showing(std::move(showing)) {}
  void Inject(engine::Container& container) override;

  /// The new panel, once the command has succeeded.
  engine::Ref<UIPanel> ShownPanel;

 private:
  engine::Task Start() override;
  void HideOldPanel();

  PanelRequest m_showing;
  engine::Ref<ShowPanelCommand::Factory> m_showPanelCommandFactory;
  engine::Ref<HidePanelCommand::Factory> m_hidePanelCommandFactory;
};

}  // namespace framework
