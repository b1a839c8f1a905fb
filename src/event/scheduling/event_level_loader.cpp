#include "event/scheduling/event_level_loader.h"

#include "engine/assets/assets.h"
#include "engine/inject/container.h"
#include "event/scheduling/level_event_data.h"
#include "gameplay/level/scene_loader.h"

namespace event {
namespace {

engine::Task ReleaseAssetsAfter(engine::Task unloading) {
  co_await std::move(unloading);
  engine::Assets::ReleaseUnused();
}

}  // namespace

void EventLevelLoader::Inject(engine::Container& container) {
  eventConfig = container.Resolve<EventConfig>();
  levelEventData = container.Resolve<LevelEventData>();
}

int EventLevelLoader::PlayedLevelNumber() const {
  const int loaded = LoadedLevelNumber();
  return loaded > 0 ? loaded : levelEventData->Data().CurrentLevel + 1;
}

void EventLevelLoader::LoadCurrentLevel(engine::Callback<> levelLoaded) {
  const EventLevelConfig* level = eventConfig->GetLevel(levelEventData->Data().CurrentLevel);
  if (!level) return;
  currentInfo = *level;
  loadedIndex = levelEventData->Data().CurrentLevel;
  Start(gameplay::SceneLoadManager::LoadSceneAsync(level->SceneName, std::move(levelLoaded)));
}

void EventLevelLoader::UnloadLevel() {
  if (const auto level = std::exchange(currentInfo, std::nullopt)) {
    Start(ReleaseAssetsAfter(gameplay::SceneLoadManager::UnloadSceneAsync(level->SceneName)));
  }
}

}  // namespace event
