#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/reactive.h"
#include "engine/inject/container.h"

namespace framework {

class GameCoreConfig;

/// Loads the asset of one sub-level, and keeps it until it is unloaded.
class LevelResourceLoader : public engine::Object {
 public:
  enum class State { None, Loading, Loaded, Unloading };
  using Factory = engine::Factory<LevelResourceLoader, std::string>;
  using Callback = engine::Callback<LevelResourceLoader&>;

  explicit LevelResourceLoader(std::string id) : Id(std::move(id)) {}
  void Inject(engine::Container& container) override;

  /// The callback is called however the load ends, so it must look at `IsLoaded`: a load that fails is logged, and
  /// leaves the state at `None`.
  virtual void Load(Callback callback = {});
  /// A load that is under way is given up, and its callbacks are told so.
  virtual void Unload(Callback callback = {});

  const engine::ReactiveProperty<State>& CurState() const { return m_state; }
  const engine::ReactiveProperty<bool>& IsLoaded() const { return m_isLoaded; }

  const std::string Id;
  /// A config or a template; null unless loaded.
  std::shared_ptr<engine::Asset> Asset;

 private:
  engine::Task LoadRoutine();
  engine::TaskOf<std::shared_ptr<engine::Asset>> LoadAsset();
  void SetState(State state);
  void RunCallbacks();

  engine::ReactiveProperty<State> m_state{State::None};
  engine::ReactiveProperty<bool> m_isLoaded;
  std::vector<Callback> m_loadCallbacks;
  engine::Routine m_loading;
  engine::Ref<GameCoreConfig> GameConfig;
};

}  // namespace framework
