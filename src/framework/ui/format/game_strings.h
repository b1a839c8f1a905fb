#pragma once

#include <string>
#include <string_view>

/// Large amounts of money in at most four characters and the name of their power of 1000: "1.50 k", "12.3 m".
/// Amounts below 1000, negative ones and those too large to have a name are written by `defaultFormat` (see
/// FormatNumber).
namespace framework::GameStrings {

/// Cuts digits off, so the text never promises more than there is: 1999 is "1.99 k".
std::string GetMoneyShortVariant(double value, std::string_view defaultFormat);

/// Rounds: 1999 is "2.00 k".
std::string GetMoneyShortVariant(int value, std::string_view defaultFormat);

}  // namespace framework::GameStrings
