#include "event/scheduling/event_show_controller.h"

#include "engine/core/format.h"
#include "engine/inject/container.h"
#include "engine/tween/tweens.h"
#include "event/scheduling/event_config.h"
#include "event/scheduling/level_event_data.h"
#include "flow/screens/menu/custom_menu_panel.h"
#include "framework/ui/ui_manager.h"
#include "gameplay/util/ui_panels.h"

namespace event {
namespace {

bool IsMenuOpen(const framework::UIManager& ui) {
  const auto* menu = dynamic_cast<const flow::CustomMenuPanel*>(ui.TryGetPanel(gameplay::UIPanels::MenuPanel));
  return menu && menu->IsOpen();
}

}  // namespace

void EventShowController::Inject(engine::Container& container) {
  levelEventConfig = container.Resolve<EventConfig>();
  levelEventData = container.Resolve<LevelEventData>();
  signalBus = container.Resolve<engine::SignalBus>();
  uiManager = container.Resolve<framework::UIManager>();
}

void EventShowController::Initialize() {
  levelEventData->Load();
  levelEventData->TrackSessionStart();
  Tick();
  TryStartEvent();
  levelEventData->Data().CurrentReward = GetCurrentReward();
  levelEventData->Save();
}

void EventShowController::Tick() {
  if (!EventAvailable()) return;
  const TimeSpan remaining = EndEventTime() - engine::Time::UtcNow();
  OnEventTimeChanged.Raise(remaining);
  if (remaining <= TimeSpan::zero()) StopEvent();
}

void EventShowController::Dispose() {
  engine::tween::KillAll(this);
  levelEventData->TrackSessionEnd();
}

bool EventShowController::EventAvailable() const { return levelEventData->Data().EventShowing; }

engine::UtcTime EventShowController::EndEventTime() const { return levelEventData->Data().EventEndTime; }

void EventShowController::TryStartEvent() {
  LevelEventDataModel& data = levelEventData->Data();
  if (data.EventShowing) return;
  if (!data.EventTryShowing) {
    if (data.LastSession == data.SessionNumber || data.SessionNumber < levelEventConfig->sessionNumberToShow) return;
    data.LastSession = data.SessionNumber;
    if (!IsOfferSession()) return;
    engine::LogInfo("try show event");
    data.EventTryShowing = true;
  }
  StartAfterDelay();
}

bool EventShowController::IsOfferSession() const {
  // Remote values can be any integer, so their difference needs more room than one.
  const std::int64_t sinceFirst = std::int64_t{levelEventData->SessionNumber()} - levelEventConfig->sessionNumberToShow;
  const std::int64_t period = levelEventConfig->sessionCountForRepeat;
  return period == 0 ? sinceFirst == 0 : sinceFirst % period == 0;
}

void EventShowController::StartAfterDelay() {
  const float delay = std::max(0.0f, levelEventConfig->GetDelay(levelEventData->TrackStartTry()));
  engine::tween::After(this, delay, [this] { StartEvent(); }).Unscaled().Tagged(this);
}

void EventShowController::ForceStartEvent() {
  engine::tween::KillAll(this);
  StartEvent();
}

void EventShowController::StartEvent() {
  LevelEventDataModel& data = levelEventData->Data();
  data.EventTryShowing = false;
  data.TryStartSessionsCount = 0;
  data.CurrentReward = GetCurrentReward();
  levelEventData->MarkEventStarted(static_cast<float>(levelEventConfig->eventTimerInMunites));
  levelEventData->SetLevel(0);
  signalBus->TryFire(EventAvailabilityChangedSignal{true});
  TryShowPreviewPanel(false);
}

void EventShowController::StopEvent() {
  engine::LogInfo("Event stopped");
  levelEventData->MarkEventStopped();
  signalBus->TryFire(EventAvailabilityChangedSignal{false});
}

void EventShowController::EndEvent() {
  levelEventData->Data().CurrentLevel = 0;
  levelEventData->Save();
}

bool EventShowController::TryShowPreviewPanel(bool fromMenu) {
  if (!EventAvailable() || (!fromMenu && !IsMenuOpen(*uiManager))) return false;
  const LevelEventDataModel& data = levelEventData->Data();
  const std::chrono::hours pause(levelEventConfig->previewShowRepeatHours);
  if (!data.PreviewFirstStart && engine::Time::UtcNow() - data.PreviewShowTime < pause) return false;
  uiManager->ShowPanel(gameplay::UIPanels::EventPreviewPanel);
  return true;
}

std::string EventShowController::GetFormattedTime(TimeSpan time) {
  const std::chrono::hh_mm_ss left(std::max(time, TimeSpan::zero()));
  return engine::Format("{0:D}:{1:00}:{2:00}", left.hours().count(), left.minutes().count(), left.seconds().count());
}

bool EventShowController::HasReward() const {
  std::string rewardId;
  return HasReward(rewardId);
}

bool EventShowController::HasReward(std::string& resultId) const {
  resultId.clear();
  for (const EventRewardData& reward : levelEventConfig->RewardData()) {
    if (levelEventData->IsClaimed(reward.rewardId)) continue;
    resultId = reward.rewardId;
    return true;
  }
  return false;
}

std::string EventShowController::GetCurrentReward() const {
  std::string rewardId;
  HasReward(rewardId);
  return rewardId;
}

}  // namespace event
