/*
 * Ties the event's settings to their names in content, some with a remote name and limits as well,
 * and answers lookups by try, index or id. The lookups return pointers into the config's own
 * lists, so a caller must not keep one across a change to that list.
 */
#include "event/scheduling/event_config.h"

#include <algorithm>

#include "event/waves/drops/factory_item.h"

namespace event {
namespace {

// `member` points to the field that is compared with `key`. If several entries share a key, the
// first one in the list is returned.
template <class T, class Key, class Member>
const T* FindBy(const std::vector<T>& list, const Key& key, Member member) {
  const auto found = std::ranges::find(list, key, member);
  return found == list.end() ? nullptr : &*found;
}

}  // namespace

void EventShowData::Describe(engine::Fields& fields) {
  fields("session_increase_number", sessionIncreaseNumber);
  fields("session_available_delay", sessionAvailableDelay);
}

void EventLevelConfig::Describe(engine::Fields& fields) {
  fields("LevelId", LevelId);
  fields("SceneName", SceneName);
}

void EventRewardSkinData::Describe(engine::Fields& fields) {
  fields("skinType", skinType);
  fields("skinId", skinId);
}

void EventRewardData::Describe(engine::Fields& fields) {
  fields("rewardId", rewardId);
  fields("rewardType", rewardType);
  fields("rewardName", rewardName);
  fields("skinIds", skinIds);
  fields("coins", coins);
}

// The strings are separate from the member names: renaming a member is harmless, but changing its
// string also means changing the content that uses it.
void EventConfig::Describe(engine::Fields& fields) {
  fields("sessionNumberToShow", sessionNumberToShow, {.remote = "session_number_to_show"});
  fields("sessionCountForRepeat", sessionCountForRepeat, {.remote = "session_count_for_repeat"});
  fields("eventTimerInMunites", eventTimerInMunites, {.remote = "event_timer_minutes", .min = 1});
  fields("EventShowDatas", EventShowDatas, {.remote = "event_show_data"});
  fields("levelsSequense", levelsSequense);
  fields("previewShowRepeatHours", previewShowRepeatHours, {.remote = "preview_repeat_hours", .min = 0});
  fields("rewardData", rewardData);
  fields("itemSpawnChance", itemSpawnChance, {.remote = "item_spawn_start_chance", .min = 0, .max = 100});
  fields("itemsToSpawn", itemsToSpawn);
  fields("eventPlayerHealth", eventPlayerHealth, {.remote = "event_player_health", .min = 1});
}

float EventConfig::GetDelay(int sessionsTries) const {
  if (EventShowDatas.empty()) return 0;
  const EventShowData* entry = FindBy(EventShowDatas, sessionsTries, &EventShowData::sessionIncreaseNumber);
  // With delays of 60 for try 1 and 30 for try 2, try 5 has no entry and gets 30 as well. The
  // fallback is the last in list order, not the highest number, and it needs the check for an
  // empty list above.
  return static_cast<float>((entry ? *entry : EventShowDatas.back()).sessionAvailableDelay);
}

const EventLevelConfig* EventConfig::GetLevel(int index) const {
  // `operator[]` checks nothing itself, so both ends are tested first: with three levels, 0 to 2
  // are found while -1 and 3 give null.
  return index >= 0 && index < LevelCount() ? &levelsSequense[index] : nullptr;
}

const EventLevelConfig* EventConfig::GetLevel(std::string_view levelId) const {
  return FindBy(levelsSequense, levelId, &EventLevelConfig::LevelId);
}

const EventRewardData* EventConfig::GetReward(std::string_view rewardId) const {
  return FindBy(rewardData, rewardId, &EventRewardData::rewardId);
}

}  // namespace event
