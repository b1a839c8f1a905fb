/*
 * Picks the HUD panel by the flag that the level's installer sets, so that installer must run
 * before Initialize.
 */
#include "gameplay/level/debug_controller.h"

#include "engine/assets/assets.h"
#include "engine/inject/container.h"
#include "framework/ui/ui_manager.h"
#include "gameplay/level/base_level_controller.h"
#include "gameplay/util/ui_panels.h"

namespace gameplay {

void DebugController::Inject(engine::Container& container) {
  uiManager = container.Resolve<framework::UIManager>();
  levelController = container.Resolve<IBaseLevelController>();
}

void DebugController::Initialize() {
  const std::string_view hud = IsEvent() ? UIPanels::EventGamePanel : UIPanels::GamePanel;
  // A panel that cannot be located is skipped, and the level starts without it.
  if (engine::Assets::Locate(hud)) uiManager->ShowPanel(hud);
  levelController->StartLevel();
}

}  // namespace gameplay
