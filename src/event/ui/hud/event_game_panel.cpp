/*
 * Puts up the HUD of an event level along with the shared panels it needs, and takes its own
 * widgets down again on hiding. The button in it goes straight to the state manager, which handles
 * leaving the level.
 */
#include "event/ui/hud/event_game_panel.h"

#include "engine/assets/fields.h"
#include "engine/inject/container.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "event/ui/hud/player_health_widget.h"
#include "event/ui/hud/wave_info_widget.h"
#include "event/ui/tracker/event_progress_tracker_panel.h"
#include "flow/screens/toolkit/panel_requests.h"
#include "flow/screens/tracker/progress_tracker_panel_data.h"
#include "framework/game_core/state_manager_proxy.h"
#include "gameplay/util/ui_panels.h"

namespace event {

namespace UIPanels = gameplay::UIPanels;

void EventGamePanel::Describe(engine::Fields& fields) {
  UIPanel::Describe(fields);
  fields("progressTrackerPos", progressTrackerPos);
  fields("playerHealthWidget", playerHealthWidget);
  fields("restartButton", restartButton);
  fields("waveInfoWidget", waveInfoWidget);
}

void EventGamePanel::Inject(engine::Container& container) {
  // The base class gets the container too; the UIManager used by the show and hide methods is not
  // declared in this class.
  UIPanel::Inject(container);
  stateManagerProxy = container.Resolve<framework::StateManagerProxy>();
}

void EventGamePanel::OnWake() {
  restartButton->clicked.Add(this, [this] { stateManagerProxy->OnReturnToMenu(); });
}

void EventGamePanel::ShowPanel(bool showInstance) {
  UIPanel::ShowPanel(showInstance);
  flow::ShowUnlessShown(*UIManager, UIPanels::SettingsPanel);
  flow::ShowUnlessShown(*UIManager, UIPanels::CoinsPanel);
  EventProgressTrackerPanel::SendTo(*UIManager, flow::EProgressTrackerPanelState::Game, *progressTrackerPos);
  // The health widget reads its values from the level and not from panel data, hence the null.
  playerHealthWidget->ShowWidget(nullptr, false);
}

void EventGamePanel::HidePanel(bool hideInstance) {
  flow::HideIfShown(*UIManager, UIPanels::SettingsPanel);
  UIPanel::HidePanel(hideInstance);
  playerHealthWidget->HideWidget(false);
  // ShowPanel has no counterpart to this, because WaveInfoWidget shows itself when a wave starts.
  waveInfoWidget->Hide();
}

}  // namespace event
