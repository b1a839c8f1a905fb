/*
 * Panel requests that look at the panel's present state first and pick the manager's call to suit.
 */
#include "flow/screens/toolkit/panel_requests.h"

#include "framework/ui/ui_manager.h"

namespace flow {

void ShowUnlessShown(framework::UIManager& ui, std::string_view panelId) {
  if (!ui.IsShow(panelId)) ui.ShowPanel(panelId);
}

void ShowOrUpdate(framework::UIManager& ui, std::string_view panelId, framework::PanelData data) {
  if (ui.IsShow(panelId)) return ui.UpdatePanel(panelId, std::move(data));
  ui.ShowPanel(panelId, std::move(data));
}

void HideIfShown(framework::UIManager& ui, std::string_view panelId) {
  // The manager has the panel but doesn't count it as shown; a shown or absent one goes on to
  // `HidePanel`.
  const bool leaving = ui.TryGetPanel(panelId) && !ui.IsShow(panelId);
  // Its successor can be on the way in already.
  if (leaving) return ui.CancelShow(panelId);
  ui.HidePanel(panelId);
}

}  // namespace flow
