/*
 * Builds the tracker's destination record by copying a placeholder's anchors and position.
 */
#include "flow/screens/tracker/progress_tracker_panel_data.h"

#include "engine/ui/rect_transform.h"

namespace flow {

std::shared_ptr<ProgressTrackerPanelData> ProgressTrackerPanelData::At(EProgressTrackerPanelState state,
                                                                       const engine::RectTransform& placeholder) {
  auto data = std::make_shared<ProgressTrackerPanelData>();
  // `BlinkAtFail` stays false; a caller that wants the blink sets it on the returned record.
  data->State = state;
  data->AnchoredPosition = placeholder.AnchoredPosition();
  data->AnchorMin = placeholder.AnchorMin();
  data->AnchorMax = placeholder.AnchorMax();
  return data;
}

}  // namespace flow
