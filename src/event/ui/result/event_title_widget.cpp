#include "event/ui/result/event_title_widget.h"

#include <string>

#include "engine/assets/fields.h"
#include "engine/inject/container.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "event/scheduling/event_level_loader.h"
#include "event/scheduling/level_event_data.h"
#include "event/ui/tracker/event_progress_tracker_panel.h"
#include "flow/screens/tracker/progress_tracker_panel_data.h"
#include "framework/ui/ui_manager.h"

namespace event {

void EventTitleWidget::Describe(engine::Fields& fields) {
  UiAnimatedWidget::Describe(fields);
  fields("text", text);
  fields("progressTrackerTransform", progressTrackerTransform);
  fields("titleFormat", titleFormat);
}

void EventTitleWidget::Inject(engine::Container& container) {
  UiAnimatedWidget::Inject(container);
  uiManager = container.Resolve<framework::UIManager>();
  levelEventData = container.Resolve<LevelEventData>();
  eventLevelLoader = container.Resolve<EventLevelLoader>();
}

void EventTitleWidget::ShowWidget(const framework::PanelData& widgetData, bool immediate) {
  UiAnimatedWidget::ShowWidget(widgetData, immediate);
  // The index has moved on already, which makes it the number of the level just won, unless the event ran out
  // during that level and started the count again.
  const int loaded = eventLevelLoader->LoadedLevelNumber();
  text->SetTerm(titleFormat, {std::to_string(loaded > 0 ? loaded : levelEventData->Data().CurrentLevel)});
  EventProgressTrackerPanel::SendTo(*uiManager, flow::EProgressTrackerPanelState::Win, *progressTrackerTransform);
}

}  // namespace event
