/*
 * Tells the distributor's bridge that loading has begun, stores its channel and starts the loading
 * routine. When the panel is destroyed, the bridge is told to show the game menu.
 */
#include "flow/startup/loading_panel.h"

#include "engine/engine.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "flow/distributor/native_ad_manger.h"
#include "framework/modules/loading/loading_controller.h"
#include "gameplay/util/global_date.h"

namespace flow {

void LoadingPanel::Describe(engine::Fields& fields) {
  fields("_loadingController", _loadingController);
  fields("sliderBar", sliderBar);
  fields("loadingText", loadingText);
  fields("sceneIDToLoad", sceneIDToLoad);
}

void LoadingPanel::OnStart() {
  const auto bridge = NativeAdManger::Instance();
  bridge->ShowLoadingTj();
  // Stored before the routine starts, so code that runs during loading can read it.
  gameplay::GlobalDate::Get().channel = bridge->Service().Channel();
  Start(_loadingController->LoadRoutine());
}

void LoadingPanel::OnDestroy() {
  // A game that is quit while it loads has never shown its menu.
  if (engine::Engine::IsRunning()) NativeAdManger::Instance()->ShowgameMenu();
}

}  // namespace flow
