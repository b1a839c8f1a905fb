#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/core/task.h"
#include "engine/scene/scene.h"

namespace gameplay {

/// Loads scenes beside the game scene and makes each the active one when it arrives. The work starts inside the
/// call; the task that is returned only waits for it, and may be dropped.
class SceneLoadManager final : public engine::Object {
 public:
  /// Only the latest load has its callback called.
  static engine::Task LoadSceneAsync(std::string sceneName, engine::Callback<> levelLoaded = {});
  static engine::Task UnloadSceneAsync(std::string_view sceneName);

 private:
  void OnSceneLoaded(const engine::SceneOperation* load);

  std::shared_ptr<engine::SceneOperation> latestLoad;
  engine::Callback<> levelLoadedAction;
};

/// Plain scene loading, as a service of the project. Each load starts inside the call.
class SceneLoader final : public engine::Object {
 public:
  /// Replaces every loaded scene.
  void LoadScene(std::string name);
  /// Without `waitFullLoading` the routine ends as soon as the scene is allowed to wake.
  engine::Routine LoadSceneAsync(std::string sceneName, engine::LoadSceneMode mode, bool waitFullLoading);
  /// Beside the loaded scenes.
  engine::Routine LoadSceneAsync(std::string sceneName);
  engine::Routine UnloadSceneAsync(std::string_view sceneName);
};

}  // namespace gameplay
