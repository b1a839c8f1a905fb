#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/reactive.h"
#include "framework/storage/items.h"

namespace framework {

/// The player's stored record. Its member names are the stored ones.
class UserModel final : public engine::Object {
 public:
  /// More levels than anyone can play, and far enough below the largest int that counting on from it cannot wrap. A
  /// stored level or count beyond it is taken as this.
  static constexpr int kMostLevels = 999'999'999;
  /// The highest `CurrentLevelIndex`, whose level number is `kMostLevels`.
  static constexpr int kLastLevelIndex = kMostLevels - 1;

  /// The unit of stored times: 100 nanoseconds.
  using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

  struct BonusTime {
    void Describe(engine::Fields& fields);

    float AddPercentes = 0;
    std::int64_t EndTime = 0;  ///< UTC ticks since the start of year 1.
  };

  void Describe(engine::Fields& fields) override;

  bool GetIsBonusTimeActive() const;
  Ticks GetBonusTimeLeft() const;
  /// What the bonus adds to that much game time.
  float GetBonusTime(float gameTime) const;
  float GetTotalBonusTime(float gameTime) const { return GetBonusTime(gameTime) + gameTime; }
  /// 0, not 1, while no bonus runs.
  float GetBonusMultiplier() const;
  /// Starts a bonus in place of any other; 150 percent adds half.
  void SetBonusTime(float multiplierPercents, float durationSeconds);
  /// Brings `IsBonusTimeActive` up to date, and keeps it so for as long as the bonus runs.
  void AfterLoad();

  engine::ReactiveProperty<bool> IsBonusTimeActive;
  int CurrentLevelNumber = 1;                       ///< As the player sees it.
  engine::ReactiveProperty<int> CurrentLevelIndex;  ///< The position in the level catalogue.
  engine::ReactiveProperty<int> CurrentSubLevel;
  int AttemptsLevel = -1;  ///< The level index that `AttemptsCount` counts for.
  int AttemptsCount = 0;
  std::optional<std::string> Id;
  float PlayTime = 0;
  bool FirstBonusTimeReceived = false;
  bool SoundEnabled = true;
  bool VibrationEnabled = true;
  std::vector<std::shared_ptr<IItem>> Items;
  /// After a load these are other objects than those of `Items`, and match them by id.
  std::vector<std::shared_ptr<IItem>> EquippedItems;
  int FailsCount = 0;

 private:
  void RefreshBonus();

  BonusTime CurrentTimeBonus;
  engine::Subscription m_activeBonusWaiter;
};

}  // namespace framework
