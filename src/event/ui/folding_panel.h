#pragma once

#include "framework/ui/panels/ui_panel.h"

namespace engine {
class RectTransform;
}

namespace event {

/// The cover between the game's modes: a sheet with a hole, which its animations shrink to nothing and open again.
class FoldingPanel final : public framework::UIPanel {
 public:
  void Describe(engine::Fields& fields) override;
  void ShowPanel(bool showInstance) override;
  void HidePanel(bool hideInstance) override;

 private:
  /// The hole.
  engine::Ref<engine::RectTransform> mask;
};

}  // namespace event
