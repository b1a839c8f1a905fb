#pragma once

#include <string>

#include "flow/screens/result/widgets/widget_records.h"
#include "framework/ui/widgets/ui_animated_widget.h"

namespace engine {
class Text;
}

namespace framework {
class UIManager;
}

namespace flow {

/// Names the level that has been won, and brings the room tracker to its side.
class CustomTitleWidget final : public framework::UiAnimatedWidgetOf<CustomTitleData> {
 public:
  void Describe(engine::Fields& fields) override;
  void Inject(engine::Container& container) override;
  void ShowWidget(const framework::PanelData& widgetData, bool immediate) override;

 private:
  engine::Ref<engine::Text> text;
  /// From the anchor below.
  engine::Vec2 progressTrackerPos;
  /// A point of the safe area, from (0, 0) at its bottom left to (1, 1).
  engine::Vec2 progressTrackerAnchor;
  std::string translationKey = "level_complete";

  engine::Ref<framework::UIManager> uiManager;
};

}  // namespace flow
