/*
 * Splits a command line into words and turns them into typed values. The constructor splits the
 * usage text in the same way and compares the two counts, so a line of the wrong length is refused
 * before any word is read. The readers then take words by index, and one that does not parse or
 * fit ends in an exception that quotes it.
 */
#include "playtest/arguments.h"

#include <fmt/format.h>

#include <algorithm>
#include <sstream>

#include "engine/core/format.h"

namespace playtest {
namespace {

/// The words of a line but the first. From word number `restFrom` on, all is one word.
std::vector<std::string> WordsAfterFirst(const std::string& line, std::size_t restFrom = std::string::npos) {
  // Trailing blanks are cut so that a last word taking the rest of the line does not keep them. On
  // a blank line npos + 1 wraps to 0, which leaves nothing to split.
  std::istringstream in(line.substr(0, line.find_last_not_of(" \t\r") + 1));
  std::vector<std::string> words;
  std::string word;
  in >> word;
  while (words.size() == restFrom ? std::getline(in >> std::ws, word) : in >> word) words.push_back(word);
  return words;
}

}  // namespace

std::string FirstWord(const std::string& line) {
  std::string word;
  std::istringstream(line) >> word;
  return word;
}

Arguments::Arguments(const std::string& line, const std::string& usage) {
  const std::vector<std::string> slots = WordsAfterFirst(usage);
  // With the usage "say NAME TEXT..." word 1 takes the rest, so "say Bob hi  there" gives "Bob"
  // and "hi  there", inner blanks kept.
  words = WordsAfterFirst(line, usage.ends_with("...") ? slots.size() - 1 : std::string::npos);
  // "step N [SECONDS]" has two slots with one required, so one or two words pass.
  const std::size_t required = std::ranges::count_if(slots, [](const std::string& slot) { return slot[0] != '['; });
  if (words.size() < required || words.size() > slots.size()) throw std::invalid_argument("Usage: " + usage);
}

double Arguments::Number(std::size_t index, double min, double max) const {
  const auto number = engine::ParseDouble(Word(index));
  // Both limits are allowed values. A NaN would fail the comparisons and be refused.
  if (number && *number >= min && *number <= max) return *number;
  throw std::invalid_argument(fmt::format("\"{}\" is not a number from {} to {}", Word(index), min, max));
}

int Arguments::Count(std::size_t index) const {
  // Text that does not parse becomes -1 and is refused together with negative numbers, while 0
  // passes.
  const int count = engine::ParseInt(Word(index)).value_or(-1);
  if (count < 0) throw std::invalid_argument(fmt::format("\"{}\" is not a count", Word(index)));
  return count;
}

engine::Vec2 Arguments::Pixel(std::size_t index) const {
  constexpr double kFarthest = 100'000;
  return engine::Vec2(Number(index, -kFarthest, kFarthest), Number(index + 1, -kFarthest, kFarthest));
}

std::size_t Arguments::Choice(std::size_t index, const std::vector<std::string>& choices) const {
  const auto found = std::ranges::find(choices, Word(index));
  if (found != choices.end()) return found - choices.begin();
  throw std::invalid_argument(fmt::format("\"{}\" is none of {}", Word(index), fmt::join(choices, ", ")));
}

}  // namespace playtest
