/*
 * Passes room changes, wins and panel updates on to the widget that draws the markers. An update
 * moves the tracker only when its state differs from `currentState`, then restyles the row to suit
 * the new screen. The blink is settled last, on each update.
 */
#include "flow/screens/tracker/progress_tracker_panel.h"

#include "engine/inject/container.h"
#include "engine/tween/tweens.h"
#include "engine/ui/rect_transform.h"
#include "flow/screens/tracker/progress_tracker_widget.h"
#include "gameplay/level/level_data.h"
#include "gameplay/signals/game_signals.h"

namespace flow {

void ProgressTrackerPanel::Describe(engine::Fields& fields) {
  UiPanel::Describe(fields);
  fields("progressTrackerWidget", progressTrackerWidget);
  fields("animationDatas", animationDatas);
}

void ProgressTrackerPanel::Inject(engine::Container& container) {
  UiPanel::Inject(container);
  levelData = container.Resolve<gameplay::LevelData>();
}

void ProgressTrackerPanel::OnWake() {
  m_signalBus->Subscribe(this, &ProgressTrackerPanel::OnRoomChanged);
  // The win is styled from this signal, not from the Win state, for which `ChangeState` only moves
  // the tracker.
  m_signalBus->Subscribe<gameplay::LevelCompletedSignal>(this, [this] { progressTrackerWidget->WinState(); });
}

void ProgressTrackerPanel::OnRoomChanged(const gameplay::RoomChangedSignal& signal) {
  progressTrackerWidget->UpdateItems(signal.RoomNumber);
}

void ProgressTrackerPanel::Initialize(const framework::PanelData& data) {
  UiPanel::Initialize(data);
  // Recorded without a move, so a later update with the same state won't move it either.
  currentState = Data->State;
}

void ProgressTrackerPanel::ShowPanel(bool showInstance) {
  UiPanel::ShowPanel(showInstance);
  progressTrackerWidget->UpdateInfo();
}

void ProgressTrackerPanel::HidePanel(bool hideInstance) {
  engine::tween::KillAll(this);
  UiPanel::HidePanel(hideInstance);
}

void ProgressTrackerPanel::UpdatePanel(const framework::PanelData& data) {
  UiPanel::UpdatePanel(data);
  if (currentState != Data->State) ChangeState();
  progressTrackerWidget->StopBlink();
  // Follows `ChangeState`, which may have rebuilt the row; a blink started earlier would be lost
  // with the old markers.
  if (Data->BlinkAtFail) progressTrackerWidget->BlinkItems(levelData->CurrentRoomIndex());
}

void ProgressTrackerPanel::ChangeState() {
  using enum EProgressTrackerPanelState;
  MoveTracker(*this, engine::RectTransform::Of(*progressTrackerWidget->GetNode()), *Data, animationDatas);
  currentState = Data->State;
  // These screens can follow a change of level, so the row is built again.
  if (currentState == Menu || currentState == Game) progressTrackerWidget->UpdateInfo();
  if (currentState == Lose) progressTrackerWidget->FailLevel(levelData->CurrentRoomIndex());
}

}  // namespace flow
