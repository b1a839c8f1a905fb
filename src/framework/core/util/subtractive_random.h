#pragma once

#include <array>
#include <cstdint>

namespace framework {

/// Knuth's subtractive generator. Shuffles that are replayed from a stored seed use it, because it yields the same
/// values on every device and in every build; changing a constant here reorders the levels of existing players.
class SubtractiveRandom {
 public:
  explicit SubtractiveRandom(std::int32_t seed);

  /// The next value, from 0 to 2,147,483,646.
  std::int32_t Next();

 private:
  static constexpr int kTableSize = 55;

  std::array<std::int32_t, kTableSize + 1> table{};  // Entry 0 is unused.
  int inext = 0;
  int inextp = 21;
};

}  // namespace framework
