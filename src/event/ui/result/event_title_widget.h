#pragma once

#include <string>

#include "framework/ui/panels/ui_panel_data.h"
#include "framework/ui/widgets/ui_animated_widget.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

namespace framework {
class UIManager;
}

namespace event {

class EventLevelLoader;
class LevelEventData;

/// The heading of the win panel, which also calls the step tracker to its side.
class EventTitleWidget final : public framework::UiAnimatedWidget {
 public:
  void Describe(engine::Fields& fields) override;
  void Inject(engine::Container& container) override;
  void ShowWidget(const framework::PanelData& widgetData, bool immediate) override;

 private:
  engine::Ref<engine::Text> text;
  engine::Ref<engine::RectTransform> progressTrackerTransform;
  /// A term, with a placeholder for the level's number.
  std::string titleFormat;

  engine::Ref<framework::UIManager> uiManager;
  engine::Ref<LevelEventData> levelEventData;
  engine::Ref<EventLevelLoader> eventLevelLoader;
};

}  // namespace event
