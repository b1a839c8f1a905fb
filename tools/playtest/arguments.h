#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace playtest {

/// The words after a command's name. Asking for one as what it is not throws, so a command reads all its arguments
/// before it changes anything.
class Arguments {
 public:
  /// `usage` is as "step N [SECONDS]": words in brackets may be left out, and a last one that ends in "..." takes the
  /// rest of the line. Throws if the line has too few words or too many.
  Arguments(const std::string& line, const std::string& usage);

  bool Has(std::size_t index) const { return index < words.size(); }
  const std::string& Word(std::size_t index) const { return words.at(index); }
  double Number(std::size_t index, double min, double max) const;
  int Count(std::size_t index) const;
  /// Two words, as a pixel of a screenshot.
  engine::Vec2 Pixel(std::size_t index) const;
  /// The position of the word among the choices.
  std::size_t Choice(std::size_t index, const std::vector<std::string>& choices) const;

 private:
  std::vector<std::string> words;
};

/// Empty for a blank line.
std::string FirstWord(const std::string& line);

}  // namespace playtest
