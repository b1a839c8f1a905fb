#pragma once

#include <memory>

#include "framework/ui/panels/ui_panel.h"
#include "framework/ui/panels/ui_panel_data.h"

namespace engine {
class Button;
class Node;
}  // namespace engine

namespace event {

struct EventEndPanelData : framework::UIPanelData {
  explicit EventEndPanelData(bool completed) : IsCompleted(completed) {}

  static framework::PanelData Completed() { return std::make_shared<EventEndPanelData>(true); }
  static framework::PanelData TimeOff() { return std::make_shared<EventEndPanelData>(false); }

  /// Every level has been played; otherwise the time is up.
  bool IsCompleted;
};

/// Tells the player that the event is over, and why. It only closes itself: whoever shows it sees to what follows.
class EventEndPanel final : public framework::UiPanel<EventEndPanelData> {
 public:
  void Describe(engine::Fields& fields) override;
  void Initialize(const framework::PanelData& data) override;
  void ShowPanel(bool showInstance) override;

 private:
  void OnWake() override;
  void OnOkClick();

  engine::Ref<engine::Node> completedRoot;
  engine::Ref<engine::Node> timeOffRoot;
  engine::Ref<engine::Button> okButtonWidget;
};

}  // namespace event
