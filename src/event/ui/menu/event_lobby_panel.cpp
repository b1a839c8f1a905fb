/*
 * Gives the event's lobby panels their shared services, takes the settings panel away when they
 * open, and responds when the event stops being available. The signal arrives in
 * OnAvailabilityChanged and goes on to the virtual OnTimeOff, which a subclass can extend with its
 * own cleanup.
 */
#include "event/ui/menu/event_lobby_panel.h"

#include "engine/assets/fields.h"
#include "engine/inject/container.h"
#include "engine/inject/signal_bus.h"
#include "engine/scene/node.h"
#include "engine/tween/ease.h"
#include "engine/ui/button.h"
#include "event/scheduling/event_show_controller.h"
#include "event/scheduling/level_event_data.h"
#include "event/ui/result/event_end_panel.h"
#include "flow/screens/toolkit/panel_requests.h"
#include "flow/states/event_link.h"
#include "framework/game_core/state_manager_proxy.h"
#include "framework/ui/ui_manager.h"
#include "gameplay/util/ui_panels.h"

namespace event {

namespace UIPanels = gameplay::UIPanels;

void EventLobbyPanel::Describe(engine::Fields& fields) {
  UIPanel::Describe(fields);
  fields("startButton", startButton);
  backdrop.Describe(fields);
}

void EventLobbyPanel::Inject(engine::Container& container) {
  UIPanel::Inject(container);
  levelEventData = container.Resolve<LevelEventData>();
  eventShowController = container.Resolve<EventShowController>();
  stateManagerProxy = container.Resolve<framework::StateManagerProxy>();
  signalBus = container.Resolve<engine::SignalBus>();
}

// A subclass that overrides this has to call it, or its panel never learns that the event has
// ended.
void EventLobbyPanel::OnWake() { signalBus->Subscribe(this, &EventLobbyPanel::OnAvailabilityChanged); }

void EventLobbyPanel::ShowPanel(bool showInstance) {
  flow::HideIfShown(*UIManager, UIPanels::SettingsPanel);
  UIPanel::ShowPanel(showInstance);
}

void EventLobbyPanel::OnAvailabilityChanged(const flow::EventAvailabilityChangedSignal& signal) {
  // Only the end counts here; a signal that the event has become available is ignored.
  if (!signal.EventAvailable) OnTimeOff();
}

void EventLobbyPanel::OnTimeOff() {
  // The data carries IsCompleted as false, which makes the end panel show its time-off root
  // instead of the completed one.
  UIManager->ShowPanel(UIPanels::EventEndPanel, EventEndPanelData::TimeOff());
  stateManagerProxy->OnReturnToMenu();
}

}  // namespace event
