#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/template.h"
#include "framework/remote_config/remote_config.h"
#include "gameplay/skins/skins_config.h"

namespace event {

class FactoryItem;

/// How long an offered event waits before it starts. Every start-up that finds the offer still pending is a new try.
struct EventShowData {
  void Describe(engine::Fields& fields);

  /// The try that this entry serves, from 1.
  int sessionIncreaseNumber = 0;
  /// In seconds.
  int sessionAvailableDelay = 0;
};

struct EventLevelConfig {
  void Describe(engine::Fields& fields);

  std::string LevelId;
  std::string SceneName;
};

enum class EventRewardType { Skin, Coins };

struct EventRewardSkinData {
  void Describe(engine::Fields& fields);

  gameplay::ESkinType skinType = gameplay::ESkinType::Unknown;
  std::string skinId;
};

/// What winning every level of one run earns. Only the skins are granted.
struct EventRewardData {
  void Describe(engine::Fields& fields);

  /// Stored once it is claimed, so it must never change.
  std::string rewardId;
  EventRewardType rewardType = EventRewardType::Skin;
  std::string rewardName;
  std::vector<EventRewardSkinData> skinIds;
  int coins = 0;
};

/// When the event is offered, how long it runs, and what is played and won in it.
class EventConfig final : public framework::RemoteConfig {
 public:
  void Describe(engine::Fields& fields) override;

  /// In seconds: that try's delay, or else the last one listed. 0 if none is.
  float GetDelay(int sessionsTries) const;
  // Null if there is no such level or reward.
  const EventLevelConfig* GetLevel(int index) const;
  const EventLevelConfig* GetLevel(std::string_view levelId) const;
  const EventRewardData* GetReward(std::string_view rewardId) const;
  const std::vector<EventLevelConfig>& LevelConfigs() const { return levelsSequense; }
  const std::vector<EventRewardData>& RewardData() const { return rewardData; }
  int LevelCount() const { return static_cast<int>(LevelConfigs().size()); }

  /// The first session in which the event is offered.
  int sessionNumberToShow = 0;
  /// It is offered again every that many sessions, whichever the sign; with 0, never.
  int sessionCountForRepeat = 0;
  /// How long a run lasts; at least a minute.
  int eventTimerInMunites = 300;
  std::vector<EventShowData> EventShowDatas;
  std::vector<EventLevelConfig> levelsSequense;
  /// The least time between two showings of the teaser; never below 0.
  int previewShowRepeatHours = 5;
  /// In the order in which they are claimed.
  std::vector<EventRewardData> rewardData;
  /// The chance that a killed enemy drops an item, in percent: from 0 to 100.
  int itemSpawnChance = 15;
  std::vector<engine::TemplateOf<FactoryItem>> itemsToSpawn;
  /// The player's hit points in an event level; at least 1.
  int eventPlayerHealth = 100;
};

}  // namespace event
