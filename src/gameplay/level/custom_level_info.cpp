/*
 * Swaps level scenes while the game scene stays loaded. Starting and leaving a level both run the
 * same routine, with a scene name or an empty one: it waits for a load still in progress, unloads
 * all but the game scene, and adds the new scene if there is one. The running routine and the
 * latest load are kept as members, so that a new request can stop the former and wait for the
 * latter.
 */
#include "gameplay/level/custom_level_info.h"

#include "engine/assets/assets.h"
#include "engine/assets/fields.h"
#include "engine/inject/container.h"
#include "engine/platform/debug_overlay.h"
#include "gameplay/level/debug_controller.h"
#include "gameplay/level/scene_loader.h"
#include "gameplay/util/extended_tasks.h"

namespace gameplay {

void CustomLevelConfig::Describe(engine::Fields& fields) { fields("sceneName", sceneName); }

void CustomLevelInfo::Describe(engine::Fields& fields) {
  LevelInfoOf::Describe(fields);
  fields("debugOptions", debugOptions);
}

void CustomLevelInfo::Inject(engine::Container& from) {
  LevelInfoOf::Inject(from);
  // Kept for `OnStart`, which injects the debug options, so injection has to come first. The
  // pointer does not own the container.
  container = &from;
}

void CustomLevelInfo::OnStart() {
  if (!debugOptions) return;
  container->InjectInto(*debugOptions);
  engine::Global<engine::DebugOverlay>().AddOptionContainer(debugOptions.get());
}

void CustomLevelInfo::Initialize(const std::shared_ptr<framework::LevelConfig>& config) {
  LevelInfoOf::Initialize(config);
  // Cleared before the scene is requested, because `BaseLevelInstaller` reads the flag while it
  // binds.
  if (LevelConfig) DebugController::IsDebug() = false;
  ReplaceScenes(LevelConfig ? LevelConfig->sceneName : "");
}

void CustomLevelInfo::DeInitialize() {
  ReplaceScenes("");
  LevelInfoOf::DeInitialize();
}

void CustomLevelInfo::ReplaceScenes(std::string sceneName) {
  // Only one replacement runs at a time. Stopping it does not call off a scene load that it began,
  // which is why the next routine waits for `load`.
  replacement.Stop();
  replacement = Start(ReplaceScenesRoutine(std::move(sceneName)));
}

engine::Task CustomLevelInfo::ReplaceScenesRoutine(std::string sceneName) {
  // A scene that is still on its way cannot be unloaded yet, and would stay beside the new one.
  if (load) co_await ExtendedTasks::GetAwaiter(*load);
  for (engine::Scene* scene : engine::Scenes::All()) {
    // Unloading is started but not awaited, so the old scenes may still be going while the new one
    // loads.
    if (scene->Name() != kGameSceneName) engine::Scenes::UnloadAsync(scene);
  }
  if (!sceneName.empty()) co_await LoadSceneAsync(sceneName);
  // Runs after the load, so that assets which both levels use are already held by the new scene
  // and are kept.
  engine::Assets::ReleaseUnused();
}

engine::Task CustomLevelInfo::LoadSceneAsync(std::string sceneName) {
  load = engine::Scenes::LoadAsync(std::move(sceneName), engine::LoadSceneMode::Additive);
  // The callback captures the operation itself, so it does not depend on what `load` refers to by
  // then. A failed load leaves the active scene unchanged.
  load->done.Then(this, [finished = load.get()](bool loaded) {
    if (loaded) engine::Scenes::SetActive(*finished->scene);
  });
  return ExtendedTasks::WaitEngineOperation(load);
}

engine::Task CustomLevelInfo::UnloadSceneAsync(std::string_view sceneName) {
  return SceneLoadManager::UnloadSceneAsync(sceneName);
}

}  // namespace gameplay
