/*
 * Passes a click on the start button on as a state-complete report, for the active game state to
 * answer. The handler is attached on waking.
 */
#include "framework/game_core/menu_panel.h"

#include "engine/ui/button.h"
#include "framework/game_core/game_core_config.h"
#include "framework/game_core/game_flow.h"
#include "framework/modules/registry/modules_controller.h"

namespace framework {

void MenuPanel::Describe(engine::Fields& fields) {
  UIPanel::Describe(fields);
  fields("m_startButton", m_startButton);
}

void MenuPanel::Inject(engine::Container& container) {
  UIPanel::Inject(container);
  m_stateComplete = container.Resolve<IStateComplete>();
  m_modulesController = container.Resolve<ModulesController>();
  m_gameCoreConfig = container.Resolve<GameCoreConfig>();
}

void MenuPanel::OnWake() {
  if (m_startButton) m_startButton->clicked.Add(this, &MenuPanel::OnStartGame);
}

void MenuPanel::ShowPanel(bool showInstance) {
  UiPanel::ShowPanel(showInstance);
  // A null `Data` counts as no win. Whether a module answers is ignored, so the panel opens the
  // same either way.
  if (Data && Data->LevelCompleted && m_gameCoreConfig->ShowRateUs) m_modulesController->TryShowModule("RateUsModule");
}

void MenuPanel::OnStartGame() { m_stateComplete->OnStateComplete(); }

}  // namespace framework
