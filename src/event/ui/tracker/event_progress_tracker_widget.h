#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "event/ui/tracker/event_progress_tracker_item.h"
#include "flow/screens/tracker/progress_tracker_item.h"

namespace engine {
class LayoutGroup;
}

namespace gameplay {
class GameDataModel;
}

namespace event {

class StepController;

/// The row of marks, one for each step of the event level. Without a level it changes nothing.
class EventProgressTrackerWidget final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void Inject(engine::Container& container) override;

  /// Builds the row anew.
  void Init();
  void UpdateInfo() { Style(RunningStep(), flow::EProgressTrackerItemState::Current); }
  void WinState() { Style(static_cast<int>(items.size()), flow::EProgressTrackerItemState::Current); }
  void FailLevel() { Style(RunningStep(), flow::EProgressTrackerItemState::FailRed); }
  /// Blinks the mark of the running step.
  void BlinkItems();
  void StopBlink();

 private:
  const StepController* Steps() const;
  int RunningStep() const;
  void Style(int running, flow::EProgressTrackerItemState reached);

  engine::Ref<engine::LayoutGroup> itemsLayoutGroup;
  engine::TemplateOf<EventProgressTrackerItem> itemPrefab;
  std::vector<engine::Ref<EventProgressTrackerItem>> items;

  engine::Ref<gameplay::GameDataModel> gameDataModel;
};

}  // namespace event
