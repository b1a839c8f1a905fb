/*
 * Takes the program from the boot scene to its main module, and later swaps scenes behind the
 * loading camera. LoadRoutine waits for the splash screens and then starts Load, which goes
 * through the phases in a fixed order and sets the bar's next target before each. Commands and
 * scene operations are polled once a frame by Run and Finish, so none of the phases blocks a frame
 * while waiting. Both scene changes share EndSceneChange for their last step.
 */
#include "framework/modules/loading/loading_controller.h"

#include "engine/core/global.h"
#include "engine/platform/application.h"
#include "engine/platform/localization.h"
#include "engine/render/camera.h"
#include "framework/modules/loading/loading_screen_controller.h"
#include "framework/modules/loading/splash_screen_controller.h"
#include "framework/modules/registry/modules_controller.h"

namespace framework {
namespace {

using engine::Global;
using engine::Scenes;

// What the bar heads for during each phase.
constexpr float kResourcesProgress = 0.45f;
constexpr float kModulesProgress = 0.75f;
// Short of 1, since the bar is sent to the end only after the main module has been asked to show.
constexpr float kMainModuleProgress = 0.99f;

struct TheLoadingController {
  engine::Ref<LoadingController> instance;
};

void SelectLanguage() {
  engine::Localization& localization = Global<engine::Localization>();
  localization.AddParameterSource(&Global<engine::TermParameters>());
  localization.Refresh();
  const std::string_view device = Global<engine::Application>().deviceLanguage;
  // A device language without translations falls back to English.
  localization.SetLanguage(localization.HasLanguage(device) ? device : engine::Localization::kEnglish);
}

// Takes the pointer by value, so the coroutine keeps the command alive while it is suspended. Only
// completion is looked at, not the result, which is why a failed command lets start-up go on. A
// command that completes inside Execute costs no frame.
engine::Task Run(std::shared_ptr<AbstractCommand> command) {
  command->Execute();
  while (!command->IsCompleted()) co_await engine::NextFrame();
}

engine::Task Finish(std::shared_ptr<engine::SceneOperation> operation) {
  while (!operation->IsDone()) co_await engine::NextFrame();
}

}  // namespace

engine::Ref<LoadingController> LoadingController::Instance() { return Global<TheLoadingController>().instance; }

void LoadingController::Describe(engine::Fields& fields) {
  fields("m_camera", m_camera);
  fields("m_useCorvaneLoadings", UseCorvaneLoadings);
  fields("m_splashScreenController", m_splashScreenController);
  fields("m_loadingScreenController", m_loadingScreenController);
}

void LoadingController::Inject(engine::Container& container) {
  m_modulesController = container.Resolve<ModulesController>();
  m_preloadAssetsCommandFactory = container.Resolve<PreloadAssetsCommand::Factory>();
}

// Must be noted before OnStart calls KeepAcrossScenes, after which the node no longer belongs to
// the boot scene.
void LoadingController::OnWake() { bootScene = GetNode()->GetScene(); }

void LoadingController::OnStart() {
  // A second controller, as when the boot scene is loaded again, removes itself before it touches
  // the language or frame settings.
  if (Instance()) return GetNode()->Destroy();
  Global<TheLoadingController>().instance = this;
  SelectLanguage();
  Global<engine::Application>().verticalSync = false;
  Global<engine::Application>().targetFrameRate = kFrameRate;
  GetNode()->KeepAcrossScenes();
}

engine::Task LoadingController::LoadRoutine() {
  if (UseCorvaneLoadings) {
    while (m_splashScreenController->IsShow()) co_await engine::NextFrame();
    // Only now, so that the loading screen does not come up while the splash screens are playing.
    m_loadingScreenController->Initialize();
  } else {
    // The splash screens are the children of this node; they are hidden at once instead of being
    // waited for.
    for (engine::Node* screen : m_splashScreenController->GetNode()->Children()) screen->SetActive(false);
  }
  co_await engine::NextFrame();
  Start(Load());
}

engine::Task LoadingController::Load() {
  m_loadingScreenController->ChangeProgress(kResourcesProgress);
  co_await Run(m_preloadAssetsCommandFactory->Create());
  // Runs after the preload has ended, so waiters can count on that step being over.
  co_await Run(m_modulesController->GetWaitersLoader());

  m_loadingScreenController->ChangeProgress(kModulesProgress);
  co_await LoadModules();

  m_loadingScreenController->ChangeProgress(kMainModuleProgress);
  // A project may have no main module; start-up then ends without showing one.
  if (const auto mainModule = m_modulesController->MainModuleConfig()) m_modulesController->TryShowModule(*mainModule);
  co_await engine::NextFrame();

  m_loadingScreenController->ChangeProgress(1);
  // Showing a level unloads the boot scene too, and may have come first.
  if (bootScene) co_await Finish(Scenes::UnloadAsync(bootScene));
  co_await engine::NextFrame();

  if (UseCorvaneLoadings) m_loadingScreenController->EndProgress();
  LoadingComplete();
}

engine::Task LoadingController::LoadModules() {
  co_await Run(m_modulesController->GetModulesLoader(true));
  // Waiters are asked in turn: the second is not asked until the first has answered false. One
  // that turns busy again after its answer no longer holds the screen.
  for (const auto& waiter : m_modulesController->Container->GetModulesRealisation<ILoadingWaiter>()) {
    while (waiter && waiter->NeedWaitLoadingScreen()) co_await engine::NextFrame();
  }
}

void LoadingController::LoadingComplete() {
  m_camera->GetNode()->SetActive(false);
  if (UseCorvaneLoadings) m_loadingScreenController->DeInitialize();
  loadingComplete = true;
}

engine::Task LoadingController::ChangeActiveScene(std::string sceneName) {
  m_camera->GetNode()->SetActive(true);
  // Taken before the load, because the active scene may be another one afterwards.
  const engine::Ref<engine::Scene> previous = &Scenes::Active();
  const auto load = Scenes::LoadAsync(std::move(sceneName), engine::LoadSceneMode::Additive);
  co_await Finish(load);
  // If the load failed, the previous scene is kept, and EndSceneChange then only switches the
  // camera off.
  if (load->scene) co_await Finish(Scenes::UnloadAsync(previous));
  EndSceneChange(load->scene);
}

engine::Task LoadingController::ChangeLevelScene(std::string sceneName) {
  m_camera->GetNode()->SetActive(true);
  // Unloading first keeps the two levels from being in memory together, at the price of having no
  // old level to return to if the load fails.
  const auto unload = Scenes::UnloadAsync(&Scenes::Active());
  co_await Finish(unload);
  if (!unload->done.Result()) co_return;
  const auto load = Scenes::LoadAsync(std::move(sceneName), engine::LoadSceneMode::Additive);
  co_await Finish(load);
  EndSceneChange(load->scene);
}

void LoadingController::EndSceneChange(engine::Scene* loaded) {
  if (loaded) Scenes::SetActive(*loaded);
  m_camera->GetNode()->SetActive(false);
}

}  // namespace framework
