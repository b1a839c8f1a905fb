/*
 * Writes the won level's number into the translated title and, on each show, hands the progress
 * tracker panel its winning state together with the place it takes on this screen.
 */
#include "flow/screens/result/widgets/custom_title_widget.h"

#include "engine/inject/container.h"
#include "engine/ui/text.h"
#include "flow/screens/toolkit/panel_requests.h"
#include "flow/screens/tracker/progress_tracker_panel_data.h"
#include "framework/ui/ui_manager.h"
#include "gameplay/util/ui_panels.h"

namespace flow {

void CustomTitleWidget::Describe(engine::Fields& fields) {
  UiAnimatedWidgetOf::Describe(fields);
  fields("text", text);
  fields("progressTrackerPos", progressTrackerPos);
  fields("progressTrackerAnchor", progressTrackerAnchor);
  fields("translationKey", translationKey);
}

void CustomTitleWidget::Inject(engine::Container& container) { uiManager = container.Resolve<framework::UIManager>(); }

void CustomTitleWidget::ShowWidget(const framework::PanelData& widgetData, bool immediate) {
  UiAnimatedWidgetOf::ShowWidget(widgetData, immediate);
  // Data is read after the base call, which takes in the record. The level goes in as text, so
  // level 12 fills the term with "12".
  text->SetTerm(translationKey, {std::to_string(Data->Level)});

  const auto place = std::make_shared<ProgressTrackerPanelData>();
  place->State = EProgressTrackerPanelState::Win;
  place->AnchoredPosition = progressTrackerPos;
  // With equal corners the anchor is one point, and progressTrackerPos is the offset from it.
  place->AnchorMin = place->AnchorMax = progressTrackerAnchor;
  ShowOrUpdate(*uiManager, gameplay::UIPanels::ProgressTrackerPanel, place);
}

}  // namespace flow
