/*
 * Fills the game scene's container with its controllers, stats, level data and the objects made
 * from templates. The haptic queue is the exception: it is reached through `Get` rather than
 * bound, so its settings are written to it directly during installation.
 */
#include "flow/startup/game_installer.h"

#include "engine/assets/fields.h"
#include "flow/screens/result/session_fillers.h"
#include "flow/screens/skins/skin_preview_controller.h"
#include "flow/startup/game_controller.h"
#include "gameplay/effects/haptic_queue.h"
#include "gameplay/effects/vfx_controller.h"
#include "gameplay/enemies/boss/boss_info_data_provider.h"
#include "gameplay/input/game_input_controller.h"
#include "gameplay/level/level_data.h"
#include "gameplay/player/camera_controller.h"
#include "gameplay/skins/weapon_stats_provider.h"
#include "gameplay/util/sphere_caster.h"

namespace flow {

void GameInstaller::Describe(engine::Fields& fields) {
  fields("hapticDelay", hapticDelay);
  fields("hapticQueueLength", hapticQueueLength);
  fields("skinPreview", skinPreview);
  fields("cameraController", cameraController);
  fields("vfxController", vfxController);
}

void GameInstaller::InstallBindings(engine::Container& container) {
  container.Bind<GameController>();
  container.Bind<gameplay::GameInputController>();
  // Eager bindings are created without waiting for somebody to resolve them.
  container.Bind<CustomResultScreenSessionFiller>().Eager();
  // One provider stands behind both interfaces, so users of drill stats and of hook stats needn't
  // know the class.
  container.Bind<gameplay::WeaponStatsProvider>().As<gameplay::IDrillStats, gameplay::IHookStats>();
  framework::DataModelBase::BindData<gameplay::LevelData>(container);
  gameplay::HapticQueue::Get().HapticDelay = hapticDelay;
  gameplay::HapticQueue::Get().MaxQueueLength = hapticQueueLength;
  container.Bind<SkinPreviewController>();
  container.Bind<gameplay::BossInfoDataProvider>().Eager();
  // Template bindings make their object from the content assigned in `Describe`, not from a bare
  // class.
  container.Bind<SkinPreview>().FromTemplate(skinPreview);
  container.Bind<gameplay::CameraController>().FromTemplate(cameraController).Eager();
  container.Bind<gameplay::VfxController>().FromTemplate(vfxController);
  container.Bind<gameplay::SphereCasterController>();
}

}  // namespace flow
