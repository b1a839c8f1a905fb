#include "event/scheduling/level_event_data.h"

#include <algorithm>
#include <limits>

#include "engine/assets/time_codec.h"
#include "engine/core/global.h"
#include "engine/platform/preferences.h"

namespace event {
namespace {

/// A shorter break continues the session.
constexpr std::chrono::minutes kSessionBreak{15};

void Increase(int& counter) {
  if (counter < std::numeric_limits<int>::max()) ++counter;
}

}  // namespace

void LevelEventDataModel::Describe(engine::Fields& fields) {
  fields("FirstStart", FirstStart);
  fields("EventShowTime", EventShowTime);
  fields("EventEndTime", EventEndTime);
  fields("EventShowing", EventShowing);
  fields("EventTryShowing", EventTryShowing);
  fields("TryStartSessionsCount", TryStartSessionsCount);
  fields("LastSession", LastSession);
  fields("SessionNumber", SessionNumber);
  fields("LastSessionTime", LastSessionTime);
  fields("CurrentLevel", CurrentLevel);
  fields("EventClicked", EventClicked);
  fields("AttemptsCount", AttemptsCount);
  fields("PreviewFirstStart", PreviewFirstStart);
  fields("PreviewShowTime", PreviewShowTime);
  fields("CurrentReward", CurrentReward);
  fields("ClaimedRewards", ClaimedRewards);
}

std::shared_ptr<framework::SaveDataCommand> LevelEventData::Save() {
  auto command = DataModel::Save();
  engine::Global<engine::Preferences>().Flush();
  return command;
}

void LevelEventData::TrackSessionStart() {
  if (Data().SessionNumber < 0) {
    Data().SessionNumber = 1;
  } else if (engine::Time::UtcNow() - Data().LastSessionTime >= kSessionBreak) {
    Increase(Data().SessionNumber);
  }
  Save();
  engine::LogInfo("Session Number {0}", Data().SessionNumber);
}

void LevelEventData::TrackSessionEnd() {
  Data().LastSessionTime = engine::Time::UtcNow();
  Save();
}

int LevelEventData::TrackStartTry() {
  Increase(Data().TryStartSessionsCount);
  Save();
  return Data().TryStartSessionsCount;
}

void LevelEventData::MarkEventStarted(float minutes) {
  const std::chrono::duration<double, std::chrono::minutes::period> length(minutes);
  Data().EventShowTime = engine::Time::UtcNow();
  Data().EventEndTime = Data().EventShowTime + std::chrono::round<engine::UtcTime::duration>(length);
  Data().EventShowing = true;
  Data().AttemptsCount = 0;
  Save();
}

void LevelEventData::MarkEventStopped() {
  Data().EventShowing = false;
  Data().PreviewFirstStart = true;
  SetLevel(0);
}

void LevelEventData::MarkPreviewShowed() {
  Data().PreviewFirstStart = false;
  Data().PreviewShowTime = engine::Time::UtcNow();
  Save();
}

void LevelEventData::MarkFirstStarted() {
  Data().FirstStart = false;
  Save();
}

void LevelEventData::SetLevel(int level) {
  Data().CurrentLevel = level;
  Data().AttemptsCount = 0;
  Save();
}

void LevelEventData::NextLevel() {
  Increase(Data().CurrentLevel);
  SetLevel(Data().CurrentLevel);
}

void LevelEventData::IncreaseAttemptsCount() {
  Increase(Data().AttemptsCount);
  Save();
}

void LevelEventData::ClaimReward(std::string rewardId) {
  if (rewardId.empty()) return;
  if (!IsClaimed(rewardId)) Data().ClaimedRewards.push_back(std::move(rewardId));
  Data().CurrentReward.clear();
  Save();
}

bool LevelEventData::IsClaimed(std::string_view rewardId) const {
  return std::ranges::find(Data().ClaimedRewards, rewardId) != Data().ClaimedRewards.end();
}

}  // namespace event
