/*
 * Takes one sub-level's asset through its states and answers each request by callback. `Load`
 * queues the callback and starts a routine unless the asset is loaded or loading, so several
 * requests share one load. `Unload` stops that routine, drops the asset and then answers those
 * still waiting.
 */
#include "framework/game_core/levels/level_resource_loader.h"

#include "engine/assets/assets.h"
#include "framework/game_core/game_core_config.h"

namespace framework {

void LevelResourceLoader::Inject(engine::Container& container) { GameConfig = container.Resolve<GameCoreConfig>(); }

void LevelResourceLoader::Load(Callback callback) {
  m_loadCallbacks.push_back(std::move(callback));
  // With the asset already there, the callback runs inside this call.
  if (m_state.Value() == State::Loaded) return RunCallbacks();
  if (m_state.Value() != State::Loading) m_loading = Start(LoadRoutine());
}

engine::Task LevelResourceLoader::LoadRoutine() {
  constexpr float kUnloadPollSeconds = 0.1f;
  while (m_state.Value() == State::Unloading) co_await engine::RealSeconds(kUnloadPollSeconds);
  // Another load may have got ahead during the wait.
  if (m_state.Value() != State::None) co_return;

  SetState(State::Loading);
  Asset = co_await LoadAsset();
  if (!Asset) engine::LogError("Level {} could not be loaded", Id);
  SetState(Asset ? State::Loaded : State::None);
  RunCallbacks();
}

engine::TaskOf<std::shared_ptr<engine::Asset>> LevelResourceLoader::LoadAsset() {
  using engine::Assets;
  const LevelsConfigAddressable& table = *GameConfig->LevelsConfigAddressable;
  if (!table.CanLoad(Id)) {
    // Failures arrive on a later frame as well, so that a caller who tries again cannot recurse.
    co_await engine::NextFrame();
    co_return nullptr;
  }
  // `CanLoad` has already found the id in the table, so there is a name to read.
  const std::string name = *table.GetLevel(Id);
  // A config wins over a template of the same name.
  if (Assets::Exists<engine::Config>(name)) co_return co_await Assets::LoadAsync<engine::Config>(name);
  co_return co_await Assets::LoadAsync<engine::Template>(name);
}

void LevelResourceLoader::Unload(Callback callback) {
  m_loading.Stop();
  // Taken out first, so that a callback which calls `Load` again joins a new queue and not the one
  // being walked.
  const std::vector<Callback> disappointed = std::exchange(m_loadCallbacks, {});
  SetState(State::Unloading);
  Asset.reset();
  SetState(State::None);
  callback(*this);
  for (const Callback& waiting : disappointed) waiting(*this);
}

void LevelResourceLoader::SetState(State state) {
  m_state.Set(state);
  // Reads the state back, so the flag matches it even if a listener has just changed it.
  m_isLoaded.Set(m_state.Value() == State::Loaded);
}

void LevelResourceLoader::RunCallbacks() {
  for (const Callback& callback : std::exchange(m_loadCallbacks, {})) callback(*this);
}

}  // namespace framework
