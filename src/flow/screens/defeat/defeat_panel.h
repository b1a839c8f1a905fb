#pragma once

#include "flow/screens/defeat/base_defeat_panel.h"

namespace framework {
class User;
}

namespace gameplay {
class CustomGameConfig;
class LevelData;
}  // namespace gameplay

namespace flow {

/// The defeat panel of the main mode; its record is a `DefeatPanelData`. It reports the defeat to the distributor and
/// has the room tracker mark the room.
class DefeatPanel final : public BaseDefeatPanel {
 public:
  void Inject(engine::Container& container) override;
  void Initialize(const framework::PanelData& data) override;
  void ShowPanel(bool showInstance) override;

 private:
  void ReportDefeat();
  void ShowProgressTracker();

  engine::Ref<gameplay::CustomGameConfig> CustomGameConfig;
  engine::Ref<framework::User> User;
  engine::Ref<gameplay::LevelData> levelData;
};

}  // namespace flow
