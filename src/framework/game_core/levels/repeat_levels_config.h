#pragma once

#include <vector>

#include "framework/game_core/levels/levels_config.h"

namespace framework {

/// Picks the level to play once the player is past the end of the list, from those that are marked as repeatable or,
/// if none is, from all.
class RepeatLevelsConfig : public RemoteConfig {
 public:
  using Level = LevelsConfig::LevelConfig;
  using Levels = LevelsConfig::Entries;

  /// `levels` is the whole list, which is not empty and has no entry for `levelIndex`.
  virtual const Level& GetRepeatLevel(int levelIndex, const Levels& levels) = 0;

  /// The repeatable levels in their order, round and round.
  static const Level& InTurn(int levelIndex, const Levels& levels);

 protected:
  static std::vector<const Level*> Repeatable(const Levels& levels);
};

/// In turn; where levels share an id, the first of them stands for all.
class RepeatQueueLevelsConfig final : public RepeatLevelsConfig {
 public:
  const Level& GetRepeatLevel(int levelIndex, const Levels& levels) override;
};

/// At random, but always the same level for the same index.
class RepeatRandomLevelsConfig final : public RepeatLevelsConfig {
 public:
  const Level& GetRepeatLevel(int levelIndex, const Levels& levels) override;
};

/// Draws from a shuffled bag that is kept in the preferences, so that every level comes up before any comes again, and
/// none twice in a row. Only the last index asked for is remembered: asking for any other draws again.
class RepeatRandomUniqueLevelsConfig final : public RepeatLevelsConfig {
 public:
  static constexpr char REMAINING_LEVEL_INDEXES_KEY[] = "rrulc.rlik";
  static constexpr char REMAINING_LEVEL_INDEXES_SEPARATOR[] = ",";
  static constexpr char REMAINING_LEVEL_LAST_INDEX[] = "rrulc.rlli";
  static constexpr char REMAINING_LEVEL_LAST_LEVEL[] = "rrulc.rlll";

  const Level& GetRepeatLevel(int levelIndex, const Levels& levels) override;

  /// The positions among the repeatable levels that are still in the bag; none if what is stored is malformed.
  static std::vector<int> RemainingLevelIndexes();
  /// The position drawn last, and the level index it was drawn for.
  static int RemainingLevelLastIndex();
  static int RemainingLevelLastLevel();

 private:
  static int Draw(int levelIndex, int count);
};

}  // namespace framework
