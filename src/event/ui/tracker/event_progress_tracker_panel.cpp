/*
 * Keeps one tracker in step with the level and moves it between the screens that share it. SendTo
 * packs the target and the blink flag into panel data, then shows the panel or updates the one on
 * screen. Showing rebuilds the row of marks, while updating only restyles it. Between those calls,
 * two signals repaint the marks as steps and the level are completed.
 */
#include "event/ui/tracker/event_progress_tracker_panel.h"

#include "engine/assets/fields.h"
#include "engine/inject/container.h"
#include "engine/inject/signal_bus.h"
#include "engine/scene/node.h"
#include "engine/tween/tweens.h"
#include "engine/ui/rect_transform.h"
#include "event/ui/tracker/event_progress_tracker_widget.h"
#include "flow/screens/toolkit/panel_requests.h"
#include "framework/ui/ui_manager.h"
#include "gameplay/signals/game_signals.h"
#include "gameplay/util/ui_panels.h"

namespace event {

namespace UIPanels = gameplay::UIPanels;

using flow::EProgressTrackerPanelState;

void EventProgressTrackerPanel::SendTo(framework::UIManager& ui, EProgressTrackerPanelState state,
                                       const engine::RectTransform& placeholder) {
  auto data = EventProgressTrackerPanelData::At(state, placeholder);
  // Set before the data is moved away; UpdatePosition reads it to decide whether the running mark
  // blinks.
  data->BlinkAtFail = state == EProgressTrackerPanelState::Lose;
  flow::ShowOrUpdate(ui, UIPanels::EventProgressTrackerPanel, std::move(data));
}

void EventProgressTrackerPanel::Describe(engine::Fields& fields) {
  UiPanel::Describe(fields);
  fields("progressTrackerWidget", progressTrackerWidget);
  fields("animationDatas", animationDatas);
}

void EventProgressTrackerPanel::Inject(engine::Container& container) {
  UiPanel::Inject(container);
  signalBus = container.Resolve<engine::SignalBus>();
}

void EventProgressTrackerPanel::OnWake() {
  signalBus->Subscribe<gameplay::EventStepCompletedSignal>(this, [this] { progressTrackerWidget->UpdateInfo(); });
  signalBus->Subscribe<gameplay::LevelCompletedSignal>(this, [this] { progressTrackerWidget->WinState(); });
}

void EventProgressTrackerPanel::ShowPanel(bool showInstance) {
  UiPanel::ShowPanel(showInstance);
  // The marks must exist before UpdatePosition, which may start one blinking. Init paints the
  // running step as current, whatever state the data carries.
  progressTrackerWidget->Init();
  UpdatePosition();
}

void EventProgressTrackerPanel::UpdatePanel(const framework::PanelData& data) {
  // The base class goes first, because the lines below read Data for the new state.
  UiPanel::UpdatePanel(data);
  UpdatePosition();
  if (Data->State == EProgressTrackerPanelState::Lose) {
    // This runs after UpdatePosition has started the blink, and the blink survives: a failed
    // mark's Setup changes its scale but leaves its colour and alpha alone.
    progressTrackerWidget->FailLevel();
  } else if (Data->State != EProgressTrackerPanelState::Win) {
    progressTrackerWidget->UpdateInfo();
  }
}

void EventProgressTrackerPanel::HidePanel(bool hideInstance) {
  // Stops the tweens bound to the panel before the base class hides it. The blink is bound to its
  // own mark instead.
  engine::tween::KillAll(this);
  UiPanel::HidePanel(hideInstance);
}

void EventProgressTrackerPanel::UpdatePosition() {
  flow::MoveTracker(*this, engine::RectTransform::Of(*progressTrackerWidget->GetNode()), *Data, animationDatas);
  // All marks are stopped first, so a blink left from a defeat ends when the tracker moves on to
  // another screen.
  progressTrackerWidget->StopBlink();
  if (Data->BlinkAtFail) progressTrackerWidget->BlinkItems();
}

}  // namespace event
