#pragma once

#include <span>

#include "engine/assets/fields.h"
#include "flow/screens/tracker/progress_tracker_panel_data.h"

namespace flow {

/// How a tracker travels to one screen's place, in scaled seconds.
struct ProgressTrackerAnimationData {
  void Describe(engine::Fields& fields);

  EProgressTrackerPanelState ProgressTrackerPanelState = EProgressTrackerPanelState::Menu;
  float MoveDuration = 0;
  float StartDelay = 0;
};

/// Gives `widget` the record's anchors and slides it to the record's position; at once for a state without an entry.
/// The slide has `panel` as its owner and its id, and replaces any tween with that id.
void MoveTracker(const engine::Object& panel, engine::RectTransform& widget, const ProgressTrackerPanelData& target,
                 std::span<const ProgressTrackerAnimationData> animations);

}  // namespace flow
