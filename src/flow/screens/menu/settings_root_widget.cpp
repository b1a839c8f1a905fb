/*
 * Turns the window's node on before the base class shows it, and off only when hiding has ended.
 */
#include "flow/screens/menu/settings_root_widget.h"

#include "engine/scene/node.h"

namespace flow {

void SettingsRootWidget::ShowPanel(bool showInstance) {
  GetNode()->SetActive(true);
  UIPanel::ShowPanel(showInstance);
}

void SettingsRootWidget::HidePanel(bool hideInstance) {
  if (State != PanelState::Show && State != PanelState::Showing) return;
  UIPanel::HidePanel(hideInstance);
  Start(AwaitHide());
}

// Waits for the final state, so the hide can play out on an active node. A window shown again
// meanwhile stays on, since its state is then not `Hide`.
engine::Task SettingsRootWidget::AwaitHide() {
  while (State != PanelState::Hide) co_await engine::NextFrame();
  GetNode()->SetActive(false);
}

}  // namespace flow
