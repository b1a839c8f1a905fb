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
  /// From 1, the number of the level that was loaded last, or 0 when none is. It stays as it was when the event
  /// ends in the middle of a level, which is then played to its end under its own number.
  int LoadedLevelNumber() const { return currentInfo ? loadedIndex + 1 : 0; }
  /// From 1, the number of the level being played: the loaded one, or else the one that is next.
  int PlayedLevelNumber() const;

 private:
  engine::Ref<EventConfig> eventConfig;
  engine::Ref<LevelEventData> levelEventData;
  std::optional<EventLevelConfig> currentInfo;
  int loadedIndex = 0;
};

}  // namespace event
