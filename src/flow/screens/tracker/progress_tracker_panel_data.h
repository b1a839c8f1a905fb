#pragma once

#include <memory>

#include "engine/core/math.h"
#include "framework/ui/panels/ui_panel_data.h"

namespace engine {
class RectTransform;
}

namespace flow {

/// The screen on which the room tracker stands.
enum class EProgressTrackerPanelState { Menu, Game, Lose, Win };

struct ProgressTrackerPanelData : framework::UIPanelData {
  /// A record that sends the tracker to where a screen's placeholder is.
  static std::shared_ptr<ProgressTrackerPanelData> At(EProgressTrackerPanelState state,
                                                      const engine::RectTransform& placeholder);

  EProgressTrackerPanelState State = EProgressTrackerPanelState::Menu;
  engine::Vec2 AnchoredPosition;
  engine::Vec2 AnchorMin;
  engine::Vec2 AnchorMax;
  /// Blinks the rooms that giving up would lose.
  bool BlinkAtFail = false;
};

}  // namespace flow
