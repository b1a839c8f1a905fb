/*
 * Keeps one resource loader per sub-level id and puts at most one level on screen. `Show` goes
 * through `Load`, and only once the asset is there does it unload the previous level, hide what is
 * left and bring up the new one. `CurrentLevelId` and `IsLevelShowed` are separate, because a
 * hidden level stays current with its asset loaded.
 */
#include "framework/game_core/levels/level_loader.h"

namespace framework {

void LevelLoader::Describe(engine::Fields& fields) {
  fields("m_levelRoot", m_levelRoot);
  fields("m_levelObject", m_levelObject);
}

void LevelLoader::Inject(engine::Container& container) {
  Container = &container;
  LevelResourceLoaderFactory = container.Resolve<LevelResourceLoader::Factory>();
}

LevelResourceLoader& LevelLoader::GetLevelResourceLoader(const std::string& id) {
  // The lookup adds an empty slot for an unknown id, which is filled at once, so asking for a
  // loader also creates it.
  auto& loader = Loaders[id];
  if (!loader) loader = LevelResourceLoaderFactory->Create(id);
  return *loader;
}

LevelResourceLoader* LevelLoader::GetActiveLevelResourceLoader() {
  return CurrentLevelId.empty() ? nullptr : &GetLevelResourceLoader(CurrentLevelId);
}

void LevelLoader::Load(const std::string& id, LevelResourceLoader::Callback callback) {
  GetLevelResourceLoader(id).Load(std::move(callback));
}

void LevelLoader::Show(const std::string& id, ShowCallback callback, bool reshow) {
  Load(id, {this, [this, callback, reshow](LevelResourceLoader& loader) { callback(ShowWhenLoaded(loader, reshow)); }});
}

LevelInfo* LevelLoader::ShowWhenLoaded(LevelResourceLoader& loader, bool reshow) {
  if (!loader.IsLoaded().Value()) return nullptr;
  // A current level that is merely hidden does not stop here: it is shown again from the asset
  // that is still loaded.
  if (IsLevel(loader.Id) && IsLevelShowed && !reshow) return CurrentLevel();
  if (const LevelResourceLoader* active = GetActiveLevelResourceLoader(); active && active != &loader) {
    TryUnload(active->Id);
  }
  return ShowLoadedLevel(loader);
}

LevelInfo* LevelLoader::ShowLoadedLevel(const LevelResourceLoader& loader) {
  // Only a reshow still finds something to hide, as any other level was unloaded before this call.
  TryHideCurrentLevel();
  CurrentLevelId = loader.Id;

  const auto source = std::dynamic_pointer_cast<engine::Template>(loader.Asset);
  if (source) m_instantiatedLevel = CreateLevel(*source);
  LevelInfo* level = source ? m_instantiatedLevel : m_levelObject;
  if (!level) {
    engine::LogError("Level {} has no LevelInfo to be shown with", loader.Id);
    return nullptr;
  }

  if (!source) level->GetNode()->SetActive(true);
  // The cast gives null for a template, which is why such a level gets no config.
  level->Initialize(std::dynamic_pointer_cast<LevelConfig>(loader.Asset));
  IsLevelShowed = true;
  m_currentLevelReactive.Set(level);
  return level;
}

LevelInfo* LevelLoader::CreateLevel(const engine::Template& source) {
  const LevelInfo* prototype = source.Prototype().Get<LevelInfo>();
  if (!prototype) return nullptr;
  // Hiding the previous template level switched the root off.
  m_levelRoot->SetActive(true);
  return Container->Instantiate(*prototype, m_levelRoot);
}

bool LevelLoader::TryHideCurrentLevel() {
  if (CurrentLevelId.empty() || !IsLevelShowed) return false;
  // Only a template level is deinitialized and destroyed; the scene's own level object is switched
  // off and used again.
  if (LevelInfo* level = std::exchange(m_instantiatedLevel, nullptr)) {
    level->DeInitialize();
    // Switched off first: the root may be activated again before the frame ends.
    level->GetNode()->SetActive(false);
    level->GetNode()->Destroy();
    m_levelRoot->SetActive(false);
  } else if (m_levelObject) {
    m_levelObject->GetNode()->SetActive(false);
  }
  IsLevelShowed = false;
  return true;
}

void LevelLoader::TryUnload(const std::string& id, LevelResourceLoader::Callback callback) {
  LevelResourceLoader& loader = GetLevelResourceLoader(id);
  if (IsLevel(loader.Id)) {
    TryHideCurrentLevel();
    // `id` may refer to `CurrentLevelId` itself, so from here on the loader's own `Id` is used.
    CurrentLevelId.clear();
  }
  loader.Unload({this, [this, callback](LevelResourceLoader& unloaded) {
                   // The map may hold the last reference, yet the loader is still running `Unload`
                   // and has callbacks left to call.
                   engine::KeepUntilFrameEnd(Loaders.at(unloaded.Id));
                   Loaders.erase(unloaded.Id);
                   callback(unloaded);
                 }});
}

}  // namespace framework
