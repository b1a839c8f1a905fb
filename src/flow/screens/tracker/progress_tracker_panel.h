#pragma once

#include <vector>

#include "flow/screens/tracker/progress_tracker_animation.h"
#include "framework/ui/panels/ui_panel.h"

namespace gameplay {
class LevelData;
struct RoomChangedSignal;
}  // namespace gameplay

namespace flow {

class ProgressTrackerWidget;

/// The room tracker. The menu, the HUD, the defeat panel and the result screen share one instance, and each sends it
/// to a place of its own with an update; the first show leaves it where its template has it.
class ProgressTrackerPanel final : public framework::UiPanel<ProgressTrackerPanelData> {
 public:
  void Describe(engine::Fields& fields) override;
  void Inject(engine::Container& container) override;
  void Initialize(const framework::PanelData& data) override;
  void UpdatePanel(const framework::PanelData& data) override;
  void ShowPanel(bool showInstance) override;
  void HidePanel(bool hideInstance) override;

 private:
  void OnWake() override;
  void OnRoomChanged(const gameplay::RoomChangedSignal& signal);
  void ChangeState();

  engine::Ref<ProgressTrackerWidget> progressTrackerWidget;
  std::vector<ProgressTrackerAnimationData> animationDatas;

  EProgressTrackerPanelState currentState = EProgressTrackerPanelState::Menu;
  engine::Ref<gameplay::LevelData> levelData;
};

}  // namespace flow
