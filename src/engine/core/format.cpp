/*
 * Fills placeholders such as {0:0.00} in a pattern, writes numbers after a picture, and reads
 * numbers from text. For each placeholder the index is parsed and the argument's value is written
 * by its type. Numbers with a picture are rounded as decimal text, then trimmed and padded. The
 * same strict parser reads placeholder indexes and the digit counts in pictures.
 */
#include "engine/core/format.h"

#include <cxxabi.h>
#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <memory>

namespace engine {
namespace {

/// What a number picture asks for.
struct Picture {
  // The least number of digits before the point, made up with zeros.
  int wholeDigits = 1;
  int minDecimals = 0;
  int maxDecimals = 0;
  // Both views point into the picture's text, which must outlive them.
  std::string_view prefix;
  std::string_view suffix;
};

int Count(std::string_view text, char symbol) { return static_cast<int>(std::ranges::count(text, symbol)); }

Picture ParsePicture(std::string_view text) {
  // "D3" writes 7 as 007, and "F1" writes 2.5 as 2.5. Without a readable count, D means 1 digit
  // and F means 2 decimals. A picture that begins with either letter is always read this way, so
  // neither can start a prefix.
  if (text.starts_with('D') || text.starts_with('F')) {
    const bool whole = text[0] == 'D';
    const int digits = std::clamp(ParseInt(text.substr(1)).value_or(whole ? 1 : 2), 0, 20);
    return whole ? Picture{digits} : Picture{1, digits, digits};
  }
  // "$0.0#" has the prefix "$", one whole digit, and one to two decimals. In a picture without any
  // of these symbols, everything is prefix.
  const std::size_t first = std::min(text.find_first_of("0#."), text.size());
  const std::size_t end = std::min(text.find_first_not_of("0#.", first), text.size());
  const std::string_view digits = text.substr(first, end - first);
  const std::size_t point = std::min(digits.find('.'), digits.size());
  const std::string_view decimals = digits.substr(point);
  return {Count(digits.substr(0, point), '0'), Count(decimals, '0'), Count(decimals, '0') + Count(decimals, '#'),
          text.substr(0, first), text.substr(end)};
}

/// Rounds the shortest decimal form that reads back as the same number of its type, so that 2.675 gives 2.68 although
/// the float or double lies just below it.
template <std::floating_point Number>
std::string RoundedDigits(Number magnitude, int decimals) {
  // Room for every finite double in fixed form: the largest has 309 digits, and the smallest need
  // fewer than 340 characters.
  std::array<char, 400> buffer;
  std::string digits(buffer.data(),
                     std::to_chars(buffer.begin(), buffer.end(), magnitude, std::chars_format::fixed).ptr);
  const std::size_t point = std::min(digits.find('.'), digits.size());
  digits.erase(point, 1);
  // One digit more than asked for is kept, to round by, with zeros where there are too few. For
  // 2.675 and 2 decimals, "2675" loses its 5, which carries and turns "267" into "268".
  digits.resize(point + decimals + 1, '0');
  bool carry = digits.back() >= '5';
  digits.pop_back();
  for (auto digit = digits.rbegin(); carry && digit != digits.rend(); ++digit) {
    carry = *digit == '9';
    *digit = carry ? '0' : static_cast<char>(*digit + 1);
  }
  // A carry that runs off the front adds a digit: 9.99 with 1 decimal goes from "99" to "100",
  // meaning 10.0.
  return carry ? "1" + digits : digits;
}

std::string_view WithoutBlanksAndPlus(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
  text = text.substr(0, text.find_last_not_of(kBlanks) + 1);
  // `from_chars` takes no plus sign. In "+-5" it is left in place, so that the text is refused.
  return text.starts_with('+') && !text.starts_with("+-") ? text.substr(1) : text;
}

template <class T>
std::optional<T> Parse(std::string_view text) {
  text = WithoutBlanksAndPlus(text);
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be a number, so "12px" is refused, as is one out of range. `from_chars`
  // also reads "inf" and "nan", hence the last check.
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

template <std::floating_point Number>
std::string FormatNumberOf(Number number, std::string_view picture) {
  // Infinity and NaN have no digits to round.
  if (picture.empty() || !std::isfinite(number)) return fmt::format("{}", number);
  const Picture form = ParsePicture(picture);
  const std::string digits = RoundedDigits(std::abs(number), form.maxDecimals);

  std::string whole = digits.substr(0, digits.size() - form.maxDecimals);
  std::string decimals = digits.substr(whole.size());
  // Zeros in front are dropped and only those the picture asks for come back, so 0.5 is "0.50" in
  // "0.00" but ".50" in "#.00". If all are zeros, this empties the string.
  whole.erase(0, whole.find_first_not_of('0'));
  while (std::ssize(decimals) > form.minDecimals && decimals.back() == '0') decimals.pop_back();

  // Decided after rounding, so that -0.004 in "0.00" is not written as "-0.00". The sign goes
  // before the prefix: "-$5".
  const bool negative = number < 0 && digits.find_first_not_of('0') != std::string::npos;
  const std::string padding(std::max<std::ptrdiff_t>(form.wholeDigits - std::ssize(whole), 0), '0');
  return fmt::format("{}{}{}{}{}{}{}", negative ? "-" : "", form.prefix, padding, whole, decimals.empty() ? "" : ".",
                     decimals, form.suffix);
}

std::string FormatValue(const FormatArgument& argument, std::string_view picture) {
  if (picture.empty()) return std::visit([](auto value) { return fmt::format("{}", value); }, argument.value);
  return std::visit(
      [picture]<class T>(T value) -> std::string {
        // Text ignores the picture.
        if constexpr (std::is_same_v<T, std::string_view>) {
          return std::string(value);
        } else {
          return FormatNumber(value, picture);
        }
      },
      argument.value);
}

/// What stands for the text between a pair of braces, if it is a placeholder that has an argument.
std::optional<std::string> Fill(std::string_view placeholder, std::span<const FormatArgument> arguments) {
  const std::size_t colon = placeholder.find(':');
  const std::optional<int> index = ParseInt(placeholder.substr(0, colon));
  // Without a match the caller leaves the braces as they stand.
  if (!index || *index < 0 || *index >= std::ssize(arguments)) return std::nullopt;
  return FormatValue(arguments[*index], colon == std::string_view::npos ? "" : placeholder.substr(colon + 1));
}

}  // namespace

std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments) {
  std::string text;
  while (!pattern.empty()) {
    const bool escaped = pattern.starts_with("{{") || pattern.starts_with("}}");
    const std::size_t close = !escaped && pattern[0] == '{' ? pattern.find('}') : std::string_view::npos;
    const auto filled = close == std::string_view::npos ? std::nullopt : Fill(pattern.substr(1, close - 1), arguments);
    // If nothing was filled in, one character is copied: a plain one, the first of a doubled
    // brace, or a brace that starts no valid placeholder. Text that was filled in is not searched
    // for placeholders again.
    text += filled ? std::string_view(*filled) : pattern.substr(0, 1);
    // With 5 as the only argument, "{0}/{{{9}" becomes "5/{{9}": 3 characters are passed over,
    // then 1, then 2, and the rest one by one.
    pattern.remove_prefix(filled ? close + 1 : escaped ? 2 : 1);
  }
  return text;
}

std::string FormatNumber(double number, std::string_view picture) { return FormatNumberOf(number, picture); }

// Not widened to double, because the shortest form of 0.1f would then be 0.10000000149011612.
std::string FormatNumber(float number, std::string_view picture) { return FormatNumberOf(number, picture); }

std::optional<int> ParseInt(std::string_view text) { return Parse<int>(text); }

std::optional<double> ParseDouble(std::string_view text) { return Parse<double>(text); }

std::string ClassName(const std::type_info& type) {
  // The demangled name is allocated with `malloc`, so it is released with `free`.
  const std::unique_ptr<char, decltype(&std::free)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
  const std::string name = demangled ? demangled.get() : type.name();
  // Looks only in front of template arguments, so that "a::B<c::D>" gives "B<c::D>".
  const std::size_t scope = name.rfind("::", name.find('<'));
  return scope == std::string::npos ? name : name.substr(scope + 2);
}

}  // namespace engine
