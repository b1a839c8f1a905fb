/*
 * Moves a tracker in two parts: the anchors change at once, while the anchored position is tweened
 * with the timing found for the target state.
 */
#include "flow/screens/tracker/progress_tracker_animation.h"

#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"

namespace flow {

void ProgressTrackerAnimationData::Describe(engine::Fields& fields) {
  fields("ProgressTrackerPanelState", ProgressTrackerPanelState);
  fields("MoveDuration", MoveDuration);
  fields("StartDelay", StartDelay);
}

void MoveTracker(const engine::Object& panel, engine::RectTransform& widget, const ProgressTrackerPanelData& target,
                 std::span<const ProgressTrackerAnimationData> animations) {
  widget.SetAnchors(target.AnchorMin, target.AnchorMax);
  const auto entry =
      std::ranges::find(animations, target.State, &ProgressTrackerAnimationData::ProgressTrackerPanelState);
  // Without an entry both times are 0.
  const ProgressTrackerAnimationData timing = entry == animations.end() ? ProgressTrackerAnimationData{} : *entry;

  // Has to come before the new tween, which carries the same id and would be killed too.
  engine::tween::KillAll(&panel);
  engine::tween::MoveAnchored(&panel, &widget, target.AnchoredPosition, timing.MoveDuration)
      .Delayed(timing.StartDelay)
      .Tagged(&panel);
}

}  // namespace flow
