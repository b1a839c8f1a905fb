/*
 * Opens the menu panel, optionally with the target level shown as well, and hides the panel on
 * exit.
 */
#include "framework/game_core/states/menu_state.h"

#include "framework/game_core/game_core_config.h"
#include "framework/game_core/levels/level_loader.h"
#include "framework/game_core/menu_panel.h"
#include "framework/game_core/states/level_complete_state.h"
#include "framework/ui/ui_manager.h"
#include "framework/ui/ui_panels.h"

namespace framework {

void MenuState::Inject(engine::Container& container) {
  BaseGameState::Inject(container);
  UiManager = container.Resolve<UIManager>();
}

void MenuState::OnEnter() {
  // Takes the same path as a press of the start button.
  if (!GameConfig->ShowMenu) return OnStateComplete();

  const auto data = std::make_shared<MenuPanelData>();
  // The state last left tells where the player comes from. Classes derived from
  // `LevelCompleteState` count as a win too, and null, before any state has been left, does not.
  data->LevelCompleted = dynamic_cast<LevelCompleteState*>(GameState->PreviewState()) != nullptr;
  UiManager->ShowPanel(UIPanels::MenuPanel, data);
  if (GameConfig->ShowLevelOnMenu) LevelLoader->Show(TargetLevelId());
}

void MenuState::OnExit() {
  if (GameConfig->ShowMenu) UiManager->HidePanel(UIPanels::MenuPanel);
}

}  // namespace framework
