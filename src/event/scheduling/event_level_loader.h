#pragma once

#include <optional>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "event/scheduling/event_config.h"

namespace event {

class LevelEventData;

/// Loads the scene of the event level that is next to be played. It remembers one level only.
class EventLevelLoader final : public engine::Object {
 public:
  void Inject(engine::Container& container) override;

  /// Loads nothing, and never calls back, when no level is left.
  void LoadCurrentLevel(engine::Callback<> levelLoaded);
  void UnloadLevel();

 private:
  engine::Ref<EventConfig> eventConfig;
  engine::Ref<LevelEventData> levelEventData;
  std::optional<EventLevelConfig> currentInfo;
};

}  // namespace event
