/*
 * Starts scene loads and unloads and gives callers something to wait on. SceneLoadManager
 * remembers just the latest load and its callback; when that load ends with a scene, the scene
 * becomes active and the callback runs. SceneLoader goes without this record when it loads.
 */
#include "gameplay/level/scene_loader.h"

#include "gameplay/util/extended_tasks.h"

namespace gameplay {

namespace {

engine::Task HoldAndActivate(std::shared_ptr<engine::SceneOperation> load, bool waitFullLoading) {
  load->allowActivation = false;
  while (load->progress < engine::SceneOperation::kReady && !load->IsDone()) co_await engine::NextFrame();
  load->allowActivation = true;
  if (waitFullLoading) co_await ExtendedTasks::WaitEngineOperation(load);
}

}  // namespace

engine::Task SceneLoadManager::LoadSceneAsync(std::string sceneName, engine::Callback<> levelLoaded) {
  auto& manager = engine::Global<SceneLoadManager>();
  const auto load = engine::Scenes::LoadAsync(std::move(sceneName), engine::LoadSceneMode::Additive);
  manager.latestLoad = load;
  manager.levelLoadedAction = std::move(levelLoaded);
  // The record above is written first, so that it is there whenever this runs. A shared pointer
  // captured here would let the operation keep itself alive.
  load->done.Then(&manager, [&manager, finished = load.get()] { manager.OnSceneLoaded(finished); });
  return ExtendedTasks::WaitEngineOperation(load);
}

void SceneLoadManager::OnSceneLoaded(const engine::SceneOperation* load) {
  // If B is requested while A still loads, A's end is ignored and its callback has already been
  // replaced.
  if (load != latestLoad.get()) return;
  // Taken out before it runs, so the action can start another load without losing the new
  // callback. A load that ends without a scene drops it uncalled.
  const engine::Callback<> action = std::exchange(levelLoadedAction, {});
  if (!load->scene) return;
  engine::Scenes::SetActive(*load->scene);
  action();
}

engine::Task SceneLoadManager::UnloadSceneAsync(std::string_view sceneName) {
  return ExtendedTasks::WaitEngineOperation(engine::Scenes::UnloadAsync(sceneName));
}

void SceneLoader::LoadScene(std::string name) { engine::Scenes::Load(std::move(name), engine::LoadSceneMode::Single); }

engine::Routine SceneLoader::LoadSceneAsync(std::string sceneName, engine::LoadSceneMode mode, bool waitFullLoading) {
  return Start(HoldAndActivate(engine::Scenes::LoadAsync(std::move(sceneName), mode), waitFullLoading));
}

engine::Routine SceneLoader::LoadSceneAsync(std::string sceneName) {
  const auto load = engine::Scenes::LoadAsync(std::move(sceneName), engine::LoadSceneMode::Additive);
  return Start(ExtendedTasks::WaitEngineOperation(load));
}

engine::Routine SceneLoader::UnloadSceneAsync(std::string_view sceneName) {
  return Start(SceneLoadManager::UnloadSceneAsync(sceneName));
}

}  // namespace gameplay
