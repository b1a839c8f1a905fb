/*
 * Fills a table from the seed, stirs it in warm-up rounds, then yields differences of two entries,
 * each written back over the first.
 */
#include "framework/core/util/subtractive_random.h"

#include <cstdlib>
#include <limits>

namespace framework {
namespace {

constexpr std::int32_t kBig = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kSeed = 161'803'398;
constexpr int kWarmUpRounds = 4;

/// a - b with two's-complement wrap-around, which large seeds do reach.
std::int32_t WrappingDifference(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

// Brings a negative difference back into range: -5 becomes 2,147,483,642.
std::int32_t Folded(std::int32_t value) { return value < 0 ? value + kBig : value; }

}  // namespace

SubtractiveRandom::SubtractiveRandom(std::int32_t seed) {
  // The lowest int has no positive counterpart, so kBig stands in for it. A seed and its negative
  // give the same sequence.
  std::int32_t mj = kSeed - (seed == std::numeric_limits<std::int32_t>::min() ? kBig : std::abs(seed));
  std::int32_t mk = 1;
  table[kTableSize] = mj;
  for (int i = 1; i < kTableSize; ++i) {
    // 21 and 55 share no factor, so the steps reach each entry from 1 to 54 once.
    std::int32_t& entry = table[21 * i % kTableSize];
    entry = mk;
    mk = Folded(WrappingDifference(mj, mk));
    mj = entry;
  }
  for (int round = 0; round < kWarmUpRounds; ++round) {
    for (int i = 1; i <= kTableSize; ++i) {
      table[i] = Folded(WrappingDifference(table[i], table[1 + (i + 30) % kTableSize]));
    }
  }
}

std::int32_t SubtractiveRandom::Next() {
  // Both indices run from 1 to 55 and back to 1, which keeps their distance.
  inext = inext % kTableSize + 1;
  inextp = inextp % kTableSize + 1;
  const std::int32_t difference = WrappingDifference(table[inext], table[inextp]);
  return table[inext] = Folded(difference == kBig ? kBig - 1 : difference);
}

}  // namespace framework
