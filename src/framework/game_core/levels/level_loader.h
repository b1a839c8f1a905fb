#pragma once

#include <map>
#include <memory>
#include <string>

#include "framework/game_core/levels/level_info.h"
#include "framework/game_core/levels/level_resource_loader.h"

namespace framework {

/// Loads and shows sub-levels by id, one at a time. A sub-level that is a template is instantiated under the level
/// root; one that is a config is handed to the level object that is placed in the scene.
class LevelLoader : public engine::Component {
 public:
  /// Gets null when the level could not be loaded; whatever was shown before then stays.
  using ShowCallback = engine::Callback<LevelInfo*>;

  void Describe(engine::Fields& fields) override;
  void Inject(engine::Container& container) override;

  /// Loads ahead, without showing.
  void Load(const std::string& id, LevelResourceLoader::Callback callback = {});
  /// Loads the level, unloads any other that was shown, and shows it. Only `reshow` starts a shown level afresh.
  void Show(const std::string& id, ShowCallback callback = {}, bool reshow = false);
  /// Says whether a level was shown. Its asset stays loaded, and it stays the current one.
  bool TryHideCurrentLevel();
  void TryUnload(const std::string& id, LevelResourceLoader::Callback callback = {});

  LevelResourceLoader& GetLevelResourceLoader(const std::string& id);
  /// Null when no level is current.
  LevelResourceLoader* GetActiveLevelResourceLoader();

  bool IsLevel(const std::string& id) const { return CurrentLevelId == id; }
  /// The level shown last, for as long as it exists.
  LevelInfo* CurrentLevel() const { return m_currentLevelReactive.Value(); }
  const engine::ReactiveProperty<engine::Ref<LevelInfo>>& CurrentLevelReactive() const {
    return m_currentLevelReactive;
  }

  /// Empty until a level is shown, and once it has been unloaded.
  std::string CurrentLevelId;
  bool IsLevelShowed = false;
  std::map<std::string, std::shared_ptr<LevelResourceLoader>> Loaders;

 protected:
  /// Null if the template has no `LevelInfo` on its top node.
  virtual LevelInfo* CreateLevel(const engine::Template& source);

 private:
  LevelInfo* ShowWhenLoaded(LevelResourceLoader& loader, bool reshow);
  LevelInfo* ShowLoadedLevel(const LevelResourceLoader& loader);

  engine::Ref<engine::Container> Container;
  engine::Ref<LevelResourceLoader::Factory> LevelResourceLoaderFactory;
  engine::Ref<engine::Node> m_levelRoot;
  engine::Ref<LevelInfo> m_levelObject;
  engine::Ref<LevelInfo> m_instantiatedLevel;
  engine::ReactiveProperty<engine::Ref<LevelInfo>> m_currentLevelReactive;
};

}  // namespace framework
