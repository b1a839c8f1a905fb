#pragma once

#include <vector>

#include "engine/scene/template.h"
#include "flow/screens/tracker/progress_tracker_item.h"

namespace engine {
class LayoutGroup;
}

namespace gameplay {
class GameDataModel;
}

namespace flow {

/// The row of markers, one for each room of the level that is loaded. A level of one room has none, and then nothing
/// here does anything. `levelsPassed` is the number of rooms behind the player.
class ProgressTrackerWidget final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void Inject(engine::Container& container) override;

  /// Builds the row anew.
  void UpdateInfo();
  void UpdateItems(int levelsPassed) { Style(levelsPassed, EProgressTrackerItemState::Current); }
  void FailLevel(int levelsPassed) { Style(levelsPassed, EProgressTrackerItemState::FailRed); }
  void WinState() { UpdateItems(static_cast<int>(items.size())); }
  void BlinkItems(int levelsPassed);
  void StopBlink();

  void CreateItems(int count, int levelsPassed);
  void ClearItems();

 private:
  void Style(int levelsPassed, EProgressTrackerItemState reached);

  engine::Ref<engine::LayoutGroup> itemsLayoutGroup;
  engine::TemplateOf<ProgressTrackerItem> itemPrefab;

  std::vector<engine::Ref<ProgressTrackerItem>> items;
  engine::Ref<gameplay::GameDataModel> gameDataModel;
};

}  // namespace flow
