/*
 * Shortens numbers, cuts affixes and splits names into words by looking at single bytes.
 */
#include "framework/core/util/string_utils.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/core/format.h"

namespace framework::StringUtils {
namespace {

bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }
bool IsLower(char c) { return c >= 'a' && c <= 'z'; }
char ToLower(char c) { return IsUpper(c) ? static_cast<char>(c - 'A' + 'a') : c; }

// Ignoring case folds A to Z only, so the bytes of any other letter must match exactly.
bool Equal(std::string_view a, std::string_view b, Comparison comparison) {
  return comparison == Comparison::Ordinal ? a == b : std::ranges::equal(a, b, {}, ToLower, ToLower);
}

// A capital opens a word after a lower-case letter or before one. In "HTMLParser" only the P does,
// through the "a" that follows.
bool StartsWord(std::string_view text, std::size_t i) {
  return i > 0 && IsUpper(text[i]) && (IsLower(text[i - 1]) || (i + 1 < text.size() && IsLower(text[i + 1])));
}

}  // namespace

std::string ToFormatedValue(std::int64_t value) {
  const auto rounded = static_cast<float>(value);
  // The unit is chosen before rounding, so 999,999 still counts in thousands.
  if (rounded / 1e6f >= 1) return engine::FormatNumber(rounded / 1e6f, "0.00") + "M";
  if (rounded / 1e3f >= 1) return engine::FormatNumber(rounded / 1e3f, "0.00") + "K";
  return std::to_string(value);
}

std::string ToFormatedValue(int value) { return ToFormatedValue(std::int64_t{value}); }

std::string ToFormatedValue(double value) {
  constexpr double kLimit = 9.2e18;  // Just inside the 64-bit range.
  // Casting NaN or a value beyond 64 bits would be undefined, so NaN becomes 0 and the rest is
  // clamped first.
  return ToFormatedValue(static_cast<std::int64_t>(std::isnan(value) ? 0 : std::clamp(value, -kLimit, kLimit)));
}

// A startIndex beyond the size throws, while an endIndex beyond it stops at the end. "abcdef" with
// 1, 3 and "X" gives "aXdef".
std::string ReplaceSubstr(std::string str, std::size_t startIndex, std::size_t endIndex, std::string_view newString) {
  return str.replace(startIndex, endIndex - startIndex, newString);
}

std::string RemoveSuffix(std::string_view str, std::string_view suffix, Comparison comparison) {
  // The size check comes first because the unsigned subtraction after it would wrap for a text
  // shorter than the suffix.
  if (str.size() >= suffix.size() && Equal(str.substr(str.size() - suffix.size()), suffix, comparison)) {
    str.remove_suffix(suffix.size());
  }
  return std::string(str);
}

std::string RemovePrefix(std::string_view str, std::string_view prefix, Comparison comparison) {
  // substr stops at the end of a short text, which then differs in length from the prefix and is
  // kept whole.
  if (Equal(str.substr(0, prefix.size()), prefix, comparison)) str.remove_prefix(prefix.size());
  return std::string(str);
}

std::string PascalToKebabCase(std::string_view input) {
  std::string result;
  for (std::size_t i = 0; i < input.size(); ++i) {
    if (StartsWord(input, i)) result += '-';
    result += ToLower(input[i]);
  }
  return std::string(Trim(result));
}

// The result points into the caller's text and must not outlive it.
std::string_view Trim(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\n\v\f\r";
  const std::size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

}  // namespace framework::StringUtils
