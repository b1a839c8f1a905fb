#pragma once

#include <vector>

#include "engine/ui/canvas.h"

namespace framework {

class UIPanel;

/// The canvas that holds all panels of one order, as its children; a later one is drawn over an earlier one.
class PanelLayer final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  /// Takes that order, adds it to the node's name and activates the node.
  void SetLayer(int order);
  int LayerOrder() const { return Canvas->sortingOrder; }

  void AddPanel(UIPanel* panel);
  void RemovePanel(const UIPanel* panel);
  bool HasPanel() const { return !m_panels.empty(); }

  engine::Ref<engine::Canvas> Canvas;
  engine::Ref<engine::CanvasScaler> CanvasScaler;

 private:
  std::vector<engine::Ref<UIPanel>> m_panels;
};

}  // namespace framework
