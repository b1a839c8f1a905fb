/*
 * Converts between the older `Loading` description and `LoadingModuleConfig`, in both directions,
 * while running a `LoadDataConfig` only throws.
 */
#include "framework/modules/bootstrap/loading.h"

#include <stdexcept>

namespace framework {

using engine::LoadSceneMode;

void Loading::Describe(engine::Fields& fields) {
  fields("_loadOnStart", _loadOnStart);
  fields("_name", _name);
  fields("_loadingMode", _loadingMode);
  fields("_scenes", _scenes);
}

std::shared_ptr<AbstractCommand> LoadDataConfig::GetRunnable() {
  throw std::logic_error("LoadDataConfig has no method to load '" + moduleName + "'");
}

std::shared_ptr<LoadingModuleConfig> LoadingModuleConfigExt::ToLoadingConfig(const Loading& loading) {
  auto config = std::make_shared<LoadingModuleConfig>();
  config->m_name = loading._name;
  // `All` is 6, which is `LoadOnStart` 2 plus `UnloadOnHide` 4. Otherwise the new config keeps its
  // default of 4, so it unloads on hide in both cases.
  if (loading._loadOnStart) config->m_loadMode = LoadingModuleConfig::Mode::All;
  const bool single = loading._loadingMode == Loading::LoadingMode::Single;
  for (const std::string& scene : loading._scenes) {
    config->m_scenes.push_back({scene, single ? LoadSceneMode::Single : LoadSceneMode::Additive});
  }
  return config;
}

void LoadingModuleConfigExt::ToLoading(const LoadingModuleConfig& config, Loading& loading) {
  loading._name = config.Name();
  loading._loadOnStart = config.LoadOnStart();
  // The check for an empty list has to come first, as `front()` needs an element; no scenes gives
  // Additive. Scenes with the modes Single and Additive, in that order, give Single for both.
  const bool single = !config.Scenes().empty() && config.Scenes().front().m_mode == LoadSceneMode::Single;
  loading._loadingMode = single ? Loading::LoadingMode::Single : Loading::LoadingMode::Additive;
  loading._scenes.clear();
  for (const SceneLoadingSettings& scene : config.Scenes()) loading._scenes.push_back(scene.m_name);
}

}  // namespace framework
