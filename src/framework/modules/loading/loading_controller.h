#pragma once

#include <string>

#include "engine/scene/component.h"
#include "framework/modules/commands/preload_assets_command.h"

namespace engine {
class Camera;
class Scene;
}  // namespace engine

namespace framework {

class LoadingScreenController;
class ModulesController;
class SplashScreenController;

/// Runs start-up, from the boot scene. There is one for the whole process, and it outlasts the boot scene; its camera
/// and screens must be below its node, so that they go along with it.
class LoadingController final : public engine::Component {
 public:
  /// A module that implements this keeps the loading screen up.
  class ILoadingWaiter {
   public:
    virtual ~ILoadingWaiter() = default;
    /// Asked every frame until it has once answered false.
    virtual bool NeedWaitLoadingScreen() = 0;
  };

  static constexpr int kFrameRate = 30;

  /// Empty until the first controller has started.
  static engine::Ref<LoadingController> Instance();

  void Describe(engine::Fields& fields) override;
  void Inject(engine::Container& container) override;

  /// Start-up: assets, waiters, data models, modules, the main module. It ends with its first phase, and the rest runs
  /// on this controller, so its starter may go with the boot scene. A step that fails does not stop it.
  engine::Task LoadRoutine();
  /// Switches the loading camera and screen off.
  void LoadingComplete();
  bool IsLoadingComplete() const { return loadingComplete; }

  // Both swap the active scene for another, with the loading camera on meanwhile.
  /// Loads the new scene first.
  engine::Task ChangeActiveScene(std::string sceneName);
  /// Unloads the old scene first.
  engine::Task ChangeLevelScene(std::string sceneName);

  /// Whether the splash and loading screens are used.
  bool UseCorvaneLoadings = true;

 private:
  void OnWake() override;
  void OnStart() override;

  engine::Task Load();
  engine::Task LoadModules();
  void EndSceneChange(engine::Scene* loaded);

  engine::Ref<engine::Camera> m_camera;
  engine::Ref<SplashScreenController> m_splashScreenController;
  engine::Ref<LoadingScreenController> m_loadingScreenController;
  engine::Ref<ModulesController> m_modulesController;
  engine::Ref<PreloadAssetsCommand::Factory> m_preloadAssetsCommandFactory;
  engine::Ref<engine::Scene> bootScene;
  bool loadingComplete = false;
};

}  // namespace framework
