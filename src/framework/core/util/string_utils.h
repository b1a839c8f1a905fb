#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// Small text helpers. Positions count bytes, and only ASCII letters have a case.
namespace framework::StringUtils {

enum class Comparison { Ordinal, IgnoreCase };

/// "999", "1.50K", "2.50M". Negative values are never shortened.
std::string ToFormatedValue(std::int64_t value);
std::string ToFormatedValue(int value);
/// Drops the fraction first.
std::string ToFormatedValue(double value);

/// `str` with the range [startIndex, endIndex) replaced by `newString`.
std::string ReplaceSubstr(std::string str, std::size_t startIndex, std::size_t endIndex, std::string_view newString);
std::string RemoveSuffix(std::string_view str, std::string_view suffix, Comparison comparison = Comparison::Ordinal);
std::string RemovePrefix(std::string_view str, std::string_view prefix, Comparison comparison = Comparison::Ordinal);

/// "HTMLParser" becomes "html-parser".
std::string PascalToKebabCase(std::string_view input);

/// `text` without the white space at either end.
std::string_view Trim(std::string_view text);
inline bool IsBlank(std::string_view text) { return Trim(text).empty(); }

}  // namespace framework::StringUtils
