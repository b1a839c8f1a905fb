#pragma once

#include <vector>

#include "framework/ui/panels/ui_panel.h"

namespace framework {
class UiAnimatedWidget;
}

namespace event {

/// Ends a won event level. Its reward widget completes the game state once the coins have been paid.
class EventWinPanel final : public framework::UIPanel {
 public:
  void Describe(engine::Fields& fields) override;
  void ShowPanel(bool showInstance) override;
  void HidePanel(bool hideInstance) override;

 private:
  void OnEnable() override;
  void OnDisable() override;

  std::vector<engine::Ref<framework::UiAnimatedWidget>> widgetsToShow;
};

}  // namespace event
