#pragma once

#include <string>
#include <vector>

#include "engine/core/time.h"
#include "framework/storage/data_model.h"

namespace event {

/// What is stored of the event. A time that was never set is the start of 1970.
struct LevelEventDataModel {
  void Describe(engine::Fields& fields);

  bool FirstStart = true;
  engine::UtcTime EventShowTime;
  engine::UtcTime EventEndTime;
  /// A run is under way.
  bool EventShowing = false;
  /// A run has been offered and waits for its delay.
  bool EventTryShowing = false;
  int TryStartSessionsCount = 0;
  /// The last session for which an offer was considered.
  int LastSession = -1;
  int SessionNumber = -1;
  engine::UtcTime LastSessionTime;
  /// The index of the next level to play, which is the number of levels once all are won.
  int CurrentLevel = 0;
  /// The menu's button has been seen, and has lost its badge.
  bool EventClicked = false;
  int AttemptsCount = 0;
  bool PreviewFirstStart = true;
  engine::UtcTime PreviewShowTime;
  std::string CurrentReward;
  std::vector<std::string> ClaimedRewards;
};

/// The player's progress in the event, and the count of sessions. Every operation saves, and writes to disk at once.
class LevelEventData final : public framework::DataModel<LevelEventDataModel> {
 public:
  LevelEventData() : DataModel("Modules.LevelEvent.Scripts.Data.LevelEventData") {}

  std::shared_ptr<framework::SaveDataCommand> Save() override;

  /// Counts a new session unless the last one ended only minutes ago.
  void TrackSessionStart();
  void TrackSessionEnd();
  int SessionNumber() const { return Data().SessionNumber; }

  /// Counts one more try at starting the pending offer, and returns its number.
  int TrackStartTry();
  void MarkEventStarted(float minutes);
  void MarkEventStopped();
  void MarkPreviewShowed();
  bool FirstStart() const { return Data().FirstStart; }
  void MarkFirstStarted();

  void SetLevel(int level);
  void NextLevel();
  void IncreaseAttemptsCount();

  /// Does nothing for the empty id.
  void ClaimReward(std::string rewardId);
  bool IsClaimed(std::string_view rewardId) const;
};

}  // namespace event
