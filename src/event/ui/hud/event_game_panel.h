#pragma once

#include "framework/ui/panels/ui_panel.h"

namespace engine {
class Button;
class RectTransform;
}  // namespace engine

namespace framework {
class StateManagerProxy;
}

namespace event {

class PlayerHealthWidget;
class WaveInfoWidget;

/// The HUD of an event level. It brings the settings corner, the coins and the step tracker with it, and takes only
/// the first of those away again.
class EventGamePanel final : public framework::UIPanel {
 public:
  void Describe(engine::Fields& fields) override;
  void Inject(engine::Container& container) override;
  void ShowPanel(bool showInstance) override;
  void HidePanel(bool hideInstance) override;

 private:
  void OnWake() override;

  engine::Ref<engine::RectTransform> progressTrackerPos;
  engine::Ref<PlayerHealthWidget> playerHealthWidget;
  /// Leaves the level for the menu.
  engine::Ref<engine::Button> restartButton;
  engine::Ref<WaveInfoWidget> waveInfoWidget;

  engine::Ref<framework::StateManagerProxy> stateManagerProxy;
};

}  // namespace event
