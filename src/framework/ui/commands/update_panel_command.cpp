/*
 * Hands the stored record to the panel; an update that throws completes with false.
 */
#include "framework/ui/commands/update_panel_command.h"

#include "framework/ui/panels/ui_panel.h"

namespace framework {

engine::Task UpdatePanelCommand::Start() {
  co_return OnCompleted(IsPanelInUse() && engine::Guarded([this] { Panel->UpdatePanel(m_data); }));
}

}  // namespace framework
