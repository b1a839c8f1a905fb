#pragma once

#include <cstdint>
#include <stdexcept>
#include <vector>

namespace framework::ArrayExt {

/// The positions 0 to count - 1 in an order that depends on the seed alone.
std::vector<std::size_t> ShuffledPositions(std::size_t count, std::int32_t seed);

/// A seed that differs from moment to moment: the wall clock's milliseconds.
std::int32_t TickSeed();

/// A shuffled copy. One seed gives one order, on every device and in every run.
template <class T>
std::vector<T> Shuffle(const std::vector<T>& array, std::int32_t seed = TickSeed()) {
  std::vector<T> shuffled;
  shuffled.reserve(array.size());
  for (std::size_t position : ShuffledPositions(array.size(), seed)) shuffled.push_back(array[position]);
  return shuffled;
}

/// A copy of `length` elements from `index` on. Throws when the range reaches past the end.
template <class T>
std::vector<T> SubArray(const std::vector<T>& data, std::size_t index, std::size_t length) {
  if (index > data.size() || length > data.size() - index) throw std::out_of_range("SubArray past the end");
  return {data.begin() + index, data.begin() + index + length};
}

}  // namespace framework::ArrayExt
