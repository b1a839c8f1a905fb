/*
 * Describes the stored fields of the player's record and runs its timed bonus. The bonus is stored
 * as an end time, from which the getters work out their answers against the clock.
 * `IsBonusTimeActive` is the observable copy of that answer, refreshed by an interval that runs
 * only during a bonus.
 */
#include "framework/storage/user_model.h"

#include "engine/core/time.h"

namespace framework {
namespace {

// The observable flag can trail the true end by about this long; the getters do not.
constexpr float kBonusCheckSeconds = 1;

UserModel::Ticks NowTicks() {
  using namespace std::chrono;
  return engine::Time::UtcNow() - sys_days(year(1) / January / 1);
}

}  // namespace

void UserModel::BonusTime::Describe(engine::Fields& fields) {
  fields("AddPercentes", AddPercentes);
  fields("EndTime", EndTime);
}

void UserModel::Describe(engine::Fields& fields) {
  fields("CurrentTimeBonus", CurrentTimeBonus);
  // A stale stored flag does no harm, since `AfterLoad` sets it anew from the end time.
  fields("IsBonusTimeActive", IsBonusTimeActive);
  fields("CurrentLevelNumber", CurrentLevelNumber, {.min = 1, .max = kMostLevels});
  fields("CurrentLevelIndex", CurrentLevelIndex, {.min = 0, .max = kLastLevelIndex});
  fields("CurrentSubLevel", CurrentSubLevel, {.min = 0, .max = kMostLevels});
  fields("AttemptsLevel", AttemptsLevel, {.min = -1, .max = kLastLevelIndex});
  fields("AttemptsCount", AttemptsCount, {.min = 0, .max = kMostLevels});
  fields("Id", Id);
  fields("PlayTime", PlayTime);
  fields("FirstBonusTimeReceived", FirstBonusTimeReceived);
  fields("SoundEnabled", SoundEnabled);
  fields("VibrationEnabled", VibrationEnabled);
  fields("Items", Items);
  fields("EquippedItems", EquippedItems);
  fields("FailsCount", FailsCount, {.readOnly = true});
}

// Without a bonus `EndTime` is 0, the start of year 1, and so long past.
bool UserModel::GetIsBonusTimeActive() const { return Ticks(CurrentTimeBonus.EndTime) > NowTicks(); }

UserModel::Ticks UserModel::GetBonusTimeLeft() const {
  return GetIsBonusTimeActive() ? Ticks(CurrentTimeBonus.EndTime) - NowTicks() : Ticks::zero();
}

// With 50 added percent, 60 of game time gives 30.
float UserModel::GetBonusTime(float gameTime) const {
  return GetIsBonusTimeActive() ? CurrentTimeBonus.AddPercentes * gameTime / 100 : 0;
}

float UserModel::GetBonusMultiplier() const {
  return GetIsBonusTimeActive() ? 1 + CurrentTimeBonus.AddPercentes / 100 : 0;
}

// 150 percent for 60 seconds stores 50 added percent and an end 600,000,000 ticks from now.
void UserModel::SetBonusTime(float multiplierPercents, float durationSeconds) {
  const auto duration = std::chrono::round<Ticks>(std::chrono::duration<double>(durationSeconds));
  FirstBonusTimeReceived = true;
  CurrentTimeBonus = {.AddPercentes = multiplierPercents - 100, .EndTime = (NowTicks() + duration).count()};
  AfterLoad();
}

void UserModel::AfterLoad() {
  RefreshBonus();
  if (!IsBonusTimeActive.Value()) return;
  // Ends the check of a bonus that is being replaced, so that one interval runs and not two.
  m_activeBonusWaiter.Dispose();
  m_activeBonusWaiter = engine::Interval(kBonusCheckSeconds).Subscribe(this, &UserModel::RefreshBonus);
}

// Also called by the interval itself, which thus ends its own subscription once the bonus is over.
void UserModel::RefreshBonus() {
  IsBonusTimeActive.Set(GetIsBonusTimeActive());
  if (!IsBonusTimeActive.Value()) m_activeBonusWaiter.Dispose();
}

}  // namespace framework
