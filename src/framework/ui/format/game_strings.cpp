/*
 * Shortens an amount to a few digits and the start of a name for its power of 1000, such as "1.23
 * m" for 1234567. Both overloads look the power up in the same way and fall back to the caller's
 * format when there is no name. They differ in rounding: the double one cuts off after two
 * decimals, the int one leaves the rounding to the formatter.
 */
#include "framework/ui/format/game_strings.h"

#include <cmath>
#include <concepts>
#include <iterator>

#include "engine/core/format.h"

namespace framework::GameStrings {
namespace {

/// Entry n - 1 names 1000^n.
// clang-format off
constexpr std::string_view NUMBERS_NAMES[] = {
    "k", "m", "billion", "trillion", "quadrillion", "quintillion", "sextillion", "septillion", "octillion",
    "nonillion", "decillion", "undecillion", "dodecillion", "tredecillion", "Quattuordecillion", "quindecillion",
    "seksdetsillionion", "septemdecillion", "octodecillion", "new million", "vigintillion", "unvigintillion",
    "duovigintillion", "trevigintillion", "quattuorvigintillion", "quinvigintillion", "sexvigintillion",
    "septenvigintillion", "octovigintillion", "novemvigintillion", "trigintillion", "untrigintillion",
    "duotrigintillion", "trestrigintillion", "quattuortrigintillion", "quintrigintillion", "sextrigintillion",
    "septentrigintillion", "octotrigintillion", "novemtrigintillion", "quadragintillion", "unquadragintillion",
    "duoquadragintillion", "trequadragintillion", "quattuorquadragintillion", "quinquadragintillion",
    "sexquadragintillion", "septenquadragintillion", "octoquadragintillion", "novemquadragintillion",
    "quinquagintillion", "unquinquagintillion", "duoquinquagintillion", "trequinquagintillion",
    "quattuorquinquagintillion", "quinquinquagintillion", "sexquinquagintillion", "septenquinquagintillion",
    "octoquinquagintillion", "novemquinquagintillion", "sexagintillion", "unsexagintillion", "duosexagintillion",
    "tresexagintillion", "quattuorsexagintillion", "quinsexagintillion", "sexsexagintillion",
    "septensexagintillion", "octosexagintillion", "novemsexagintillion", "septuagintillion", "unseptuagintillion",
    "duoseptuagintillion", "treseptuagintillion", "quattuorseptuagintillion", "quinseptuagintillion",
    "sexseptuagintillion", "septenseptuagintillion", "octoseptuagintillion", "novemseptuagintillion",
    "octogintillion", "unoctogintillion", "duooctogintillion", "treoctogintillion", "quattuoroctogintillion",
    "quinoctogintillion", "sexoctogintillion", "septoctogintillion", "octooctogintillion", "novemoctogintillion",
    "nonagintillion", "unnonagintillion", "duononagintillion", "trenonagintillion", "quattuornonagintillion",
    "quinnonagintillion", "sexnonagintillion", "septennonagintillion", "octononagintillion", "novemnonagintillion",
    "centillion"};
// clang-format on

constexpr size_t kShownNameLength = 3;
// The decimal point counts too: "12.34" is cut to "12.3", and "123.45" to "123.", which then loses
// its point.
constexpr size_t kShownNumberLength = 4;

/// The n of the 1000^n that names `value`, or 0 when it has no name.
int NamedPower(double value) {
  // Written as a negation so that NaN ends up here as well, along with zero, negative amounts and
  // fractions below 1.
  if (!(value >= 1)) return 0;
  // Narrowing to float before the floor lets a quotient that falls a hair below a whole number, as
  // logarithms of an exact power may, count as that number. Amounts from 1 up to the hundreds give
  // 0.
  const float power = std::floor(static_cast<float>(std::log(value) / std::log(1000.0)));
  // The check is made on the float because infinity cannot be cast to an int. Infinity and powers
  // past the end of the table count as having no name.
  return power <= static_cast<float>(std::size(NUMBERS_NAMES)) ? static_cast<int>(power) : 0;
}

/// The amount keeps its type, float or double, so that it rounds as it reads.
template <std::floating_point Number>
std::string WithName(Number amount, int power) {
  std::string text = engine::FormatNumber(amount, "0.00").substr(0, kShownNumberLength);
  if (text.ends_with('.')) text.pop_back();
  // The power must be at least 1 here. The cut leaves "k" and "m" whole and turns "billion" into
  // "bil", but short names are not unique: quintillion and quindecillion both read "qui".
  return text.append(" ").append(NUMBERS_NAMES[power - 1].substr(0, kShownNameLength));
}

}  // namespace

std::string GetMoneyShortVariant(double value, std::string_view defaultFormat) {
  const int power = NamedPower(value);
  if (power == 0) return engine::FormatNumber(value, defaultFormat);
  // 999999 becomes 999.999, is cut to 999.99 and reads "999 k"; rounding would have made it 1000.
  return WithName(std::trunc(value / std::pow(1000.0, power) * 100) * 0.01, power);
}

std::string GetMoneyShortVariant(int value, std::string_view defaultFormat) {
  const auto amount = static_cast<float>(value);
  const int power = NamedPower(amount);
  // The fallback formats the int itself, not its float copy, which cannot hold every large int
  // exactly.
  if (power == 0) return engine::FormatNumber(value, defaultFormat);
  // 1999 becomes 1.999 and reads "2.00 k", where the double overload gives "1.99 k".
  return WithName(amount / static_cast<float>(std::pow(1000.0, power)), power);
}

}  // namespace framework::GameStrings
