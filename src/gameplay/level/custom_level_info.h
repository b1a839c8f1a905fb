#pragma once

#include "engine/core/task.h"
#include "engine/scene/scene.h"
#include "framework/game_core/levels/level_info.h"

namespace gameplay {

/// A level of the catalogue: the name of its scene.
class CustomLevelConfig final : public framework::LevelConfig {
 public:
  void Describe(engine::Fields& fields) override;

  std::string sceneName;
};

/// The level loader's stand-in for whichever level is shown. It lives in the game scene and shows a level by loading
/// that level's scene in place of every other.
class CustomLevelInfo final : public framework::LevelInfoOf<CustomLevelConfig> {
 public:
  static constexpr std::string_view kGameSceneName = "GameScene";

  void Describe(engine::Fields& fields) override;
  void Inject(engine::Container& from) override;

  /// Returns at once; the scene arrives a few frames later.
  void Initialize(const std::shared_ptr<framework::LevelConfig>& config) override;
  void DeInitialize() override;

  // The work starts inside the call, and the task only waits for it. A loaded scene becomes the active one.
  engine::Task LoadSceneAsync(std::string sceneName);
  engine::Task UnloadSceneAsync(std::string_view sceneName);

 private:
  void OnStart() override;
  /// With an empty name it only unloads.
  void ReplaceScenes(std::string sceneName);
  engine::Task ReplaceScenesRoutine(std::string sceneName);

  /// The game's page of the debug overlay, whose class belongs to a higher layer. It may be left out.
  std::shared_ptr<engine::Object> debugOptions;

  engine::Ref<engine::Container> container;
  std::shared_ptr<engine::SceneOperation> load;
  engine::Routine replacement;
};

}  // namespace gameplay
