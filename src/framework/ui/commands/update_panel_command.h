#pragma once

#include "engine/inject/container.h"
#include "framework/ui/commands/panel_command.h"
#include "framework/ui/panels/ui_panel_data.h"

namespace framework {

/// Gives a shown panel a new record. It fails if the panel has been unloaded by its turn.
class UpdatePanelCommand final : public PanelCommand {
 public:
  using Factory = engine::Factory<UpdatePanelCommand, UIPanel*, PanelData>;

  UpdatePanelCommand(UIPanel* panel, PanelData data) : PanelCommand(panel), m_data(std::move(data)) {}

 private:
  engine::Task Start() override;

  PanelData m_data;
};

}  // namespace framework
