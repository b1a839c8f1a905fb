/*
 * Chooses which level to replay once the player is past the end of the list: in turn, at random by
 * level index, or from a shuffled bag that is used up before it is refilled. Each rule works on
 * positions among the repeatable levels, not in the full list. Only the bag keeps state, and it
 * lives in the preferences, so it outlasts a restart of the game.
 */
#include "framework/game_core/levels/repeat_levels_config.h"

#include <fmt/format.h>

#include <numeric>
#include <sstream>

#include "engine/core/global.h"
#include "engine/platform/preferences.h"
#include "framework/core/util/array_ext.h"
#include "framework/core/util/predictable_random.h"

namespace framework {
namespace {

using Level = RepeatLevelsConfig::Level;

engine::Preferences& Store() { return engine::Global<engine::Preferences>(); }

std::vector<int> FullBag(int count, int seed) {
  std::vector<int> positions(count);
  std::iota(positions.begin(), positions.end(), 0);
  return ArrayExt::Shuffle(positions, seed);
}

}  // namespace

std::vector<const Level*> RepeatLevelsConfig::Repeatable(const Levels& levels) {
  // If no level is marked, all of them repeat, so a list that is not empty never gives an empty
  // result.
  const bool anyMarked = std::ranges::any_of(levels, &Level::RepeatLevel);
  std::vector<const Level*> repeatable;
  for (const Level& level : levels) {
    if (level.RepeatLevel || !anyMarked) repeatable.push_back(&level);
  }
  return repeatable;
}

const Level& RepeatLevelsConfig::InTurn(int levelIndex, const Levels& levels) {
  const auto repeatable = Repeatable(levels);
  // With ten levels of which eight repeat, index 10 gives position 0 and index 19 gives 9 % 8 = 1.
  // The index must not be below the size of the list, as the subtraction is unsigned.
  return *repeatable[(levelIndex - levels.size()) % repeatable.size()];
}

const Level& RepeatQueueLevelsConfig::GetRepeatLevel(int levelIndex, const Levels& levels) {
  return *std::ranges::find(levels, InTurn(levelIndex, levels).LevelId, &Level::LevelId);
}

const Level& RepeatRandomLevelsConfig::GetRepeatLevel(int levelIndex, const Levels& levels) {
  const auto repeatable = Repeatable(levels);
  // Built from the level index just before the draw, and must stay alive across it.
  const PredictableRandom seeded(levelIndex);
  return *repeatable[engine::Random().Range(0, static_cast<int>(repeatable.size()))];
}

const Level& RepeatRandomUniqueLevelsConfig::GetRepeatLevel(int levelIndex, const Levels& levels) {
  const auto repeatable = Repeatable(levels);
  const int count = static_cast<int>(repeatable.size());
  const int last = RemainingLevelLastIndex();
  // A level is asked for many times while it is played, so its draw is remembered and a new one is
  // made only for another index. A remembered position that no longer fits the list is drawn anew.
  const bool drawnAlready = RemainingLevelLastLevel() == levelIndex && last >= 0 && last < count;
  return *repeatable[drawnAlready ? last : Draw(levelIndex, count)];
}

int RepeatRandomUniqueLevelsConfig::Draw(int levelIndex, int count) {
  std::vector<int> bag = RemainingLevelIndexes();
  // The list may have shrunk since the bag was filled.
  const auto isOutside = [count](int position) { return position < 0 || position >= count; };
  if (bag.empty() || std::ranges::any_of(bag, isOutside)) bag = FullBag(count, levelIndex);
  // Keeps a fresh bag from repeating the level just played: after position 2, a bag of 2, 0, 1
  // becomes 0, 1, 2, so 0 is played and 1, 2 are stored. A bag of one stays as it is.
  if (bag.front() == RemainingLevelLastIndex()) std::ranges::rotate(bag, bag.begin() + 1);

  const std::string rest = fmt::to_string(fmt::join(bag.begin() + 1, bag.end(), REMAINING_LEVEL_INDEXES_SEPARATOR));
  Store().SetInt(REMAINING_LEVEL_LAST_INDEX, bag.front());
  Store().SetInt(REMAINING_LEVEL_LAST_LEVEL, levelIndex);
  Store().SetString(REMAINING_LEVEL_INDEXES_KEY, rest);
  return bag.front();
}

std::vector<int> RepeatRandomUniqueLevelsConfig::RemainingLevelIndexes() {
  std::istringstream stored(Store().GetString(REMAINING_LEVEL_INDEXES_KEY));
  std::vector<int> bag;
  for (std::string part; std::getline(stored, part, *REMAINING_LEVEL_INDEXES_SEPARATOR);) {
    const std::optional<int> position = engine::ParseInt(part);
    // One unreadable part discards the whole bag, and `Draw` then fills a new one.
    if (!position) return {};
    bag.push_back(*position);
  }
  return bag;
}

int RepeatRandomUniqueLevelsConfig::RemainingLevelLastIndex() { return Store().GetInt(REMAINING_LEVEL_LAST_INDEX, 0); }

// The default of -1 matches no index past the list, so the first request always draws.
int RepeatRandomUniqueLevelsConfig::RemainingLevelLastLevel() { return Store().GetInt(REMAINING_LEVEL_LAST_LEVEL, -1); }

}  // namespace framework
