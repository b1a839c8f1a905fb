/*
 * Turns a seed into a shuffled order by giving each position a random key and sorting the
 * positions by key.
 */
#include "framework/core/util/array_ext.h"

#include <algorithm>
#include <numeric>

#include "engine/core/time.h"
#include "framework/core/util/subtractive_random.h"

namespace framework::ArrayExt {

std::vector<std::size_t> ShuffledPositions(std::size_t count, std::int32_t seed) {
  SubtractiveRandom random(seed);
  std::vector<std::int32_t> keys(count);
  for (std::int32_t& key : keys) key = random.Next();

  std::vector<std::size_t> positions(count);
  std::iota(positions.begin(), positions.end(), 0);
  // Keys 7, 2, 5 give positions 1, 2, 0. The sort is stable, so equal keys leave their positions
  // ascending.
  std::ranges::stable_sort(positions, {}, [&](std::size_t position) { return keys[position]; });
  return positions;
}

std::int32_t TickSeed() { return static_cast<std::int32_t>(engine::Time::UtcNow().time_since_epoch().count()); }

}  // namespace framework::ArrayExt
