#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <variant>

namespace engine {

/// One value for `Format`.
struct FormatArgument {
  FormatArgument(std::integral auto number) : value(static_cast<std::int64_t>(number)) {}
  FormatArgument(float number) : value(number) {}
  FormatArgument(double number) : value(number) {}
  FormatArgument(const char* text) : value(std::string_view(text)) {}
  FormatArgument(std::string_view text) : value(text) {}
  FormatArgument(const std::string& text) : value(std::string_view(text)) {}

  std::variant<std::int64_t, float, double, std::string_view> value;
};

std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments);

/// Fills the placeholders of a text from content, the same in every locale: "{0}", or "{0:PICTURE}" with a picture
/// as for `FormatNumber`. "{{" and "}}" are braces; a placeholder without an argument stays as it is.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
  return FormatList(pattern, std::array<FormatArgument, sizeof...(Args)>{FormatArgument(args)...});
}

/// Writes a number after a picture: "0" is a digit that always shows and "#" one that shows when needed ("00",
/// "0.00", "0.#"); "D" and "D2" are whole numbers, "F1" has fixed decimals. Halves round away from zero, and what is
/// rounded is the shortest decimal that reads back as the same float or double: 2.675 gives "2.68" in either type,
/// though both lie just below it. Every number that the game shows is rounded here.
std::string FormatNumber(double number, std::string_view picture);
std::string FormatNumber(float number, std::string_view picture);
inline std::string FormatNumber(std::integral auto number, std::string_view picture) {
  return FormatNumber(static_cast<double>(number), picture);
}

/// The whole of `text`, but for surrounding blanks, as a number; the same in every locale.
std::optional<int> ParseInt(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

/// A class's name without its namespace, as content and log lines spell it.
std::string ClassName(const std::type_info& type);

}  // namespace engine
