/*
 * Sets up the canvas for one drawing order and keeps the list of its panels.
 */
#include "framework/ui/panels/panel_layer.h"

#include "framework/ui/panels/ui_panel.h"

namespace framework {

void PanelLayer::Describe(engine::Fields& fields) {
  fields("m_canvas", Canvas);
  fields("m_canvasScaler", CanvasScaler);
}

void PanelLayer::SetLayer(int order) {
  // A node named "Layer" becomes "Layer_3" for order 3.
  GetNode()->name = fmt::format("{0}_{1}", GetNode()->name, order);
  Canvas->sortingOrder = order;
  GetNode()->SetActive(true);
}

void PanelLayer::AddPanel(UIPanel* panel) { m_panels.emplace_back(panel); }

void PanelLayer::RemovePanel(const UIPanel* panel) {
  // Also drops references to panels already destroyed, which `HasPanel` would otherwise count.
  std::erase_if(m_panels, [panel](const engine::Ref<UIPanel>& held) { return !held || held.Get() == panel; });
}

}  // namespace framework
