#pragma once

#include <vector>

#include "flow/screens/tracker/progress_tracker_animation.h"
#include "flow/screens/tracker/progress_tracker_panel_data.h"
#include "framework/ui/panels/ui_panel.h"
#include "framework/ui/panels/ui_panel_data.h"

namespace engine {
class RectTransform;
class SignalBus;
}  // namespace engine

namespace framework {
class UIManager;
}

namespace event {

class EventProgressTrackerWidget;

using EventProgressTrackerPanelData = flow::ProgressTrackerPanelData;

/// The event's step tracker. The HUD, the defeat panel and the win panel share one instance, which the game states take
/// down when the level is left.
class EventProgressTrackerPanel final : public framework::UiPanel<EventProgressTrackerPanelData> {
 public:
  /// Moves the tracker to a screen's placeholder, showing it first if need be.
  static void SendTo(framework::UIManager& ui, flow::EProgressTrackerPanelState state,
                     const engine::RectTransform& placeholder);

  void Describe(engine::Fields& fields) override;
  void Inject(engine::Container& container) override;
  void ShowPanel(bool showInstance) override;
  void UpdatePanel(const framework::PanelData& data) override;
  void HidePanel(bool hideInstance) override;

 private:
  void OnWake() override;
  void UpdatePosition();

  engine::Ref<EventProgressTrackerWidget> progressTrackerWidget;
  std::vector<flow::ProgressTrackerAnimationData> animationDatas;

  engine::Ref<engine::SignalBus> signalBus;
};

}  // namespace event
