/*
 * Turns remote text into a typed value, or null if it does not fit. RemoteField::For picks the
 * rule from the field's type and hands it the declared range. TryParse builds a separate value and
 * touches no field, while Expected words the same limits for the warning.
 */
#include "framework/remote_config/remote_field.h"

#include <cmath>
#include <limits>

#include "engine/assets/fields.h"
#include "engine/core/format.h"
#include "framework/core/util/string_utils.h"

namespace framework {

std::unique_ptr<RemoteField> RemoteField::For(const engine::Field& field) {
  const auto [min, max] = std::pair(field.options.min, field.options.max);
  if (field.As<int>()) return std::make_unique<RemoteIntField>(min, max);
  if (field.As<float>()) return std::make_unique<RemoteFloatField>(min, max);
  // Types other than int and float, such as bool or a string, are read as JSON.
  return std::make_unique<RemoteJSONField>(*field.type, min, max);
}

std::string RemoteField::RangeText() const {
  // An infinite bound means no limit on that side. The leading space lets callers append the
  // result directly: a minimum of 1 alone gives " of at least 1".
  const bool least = std::isfinite(min), most = std::isfinite(max);
  if (least && most) return fmt::format(" from {} to {}", min, max);
  if (least) return fmt::format(" of at least {}", min);
  if (most) return fmt::format(" of at most {}", max);
  return {};
}

std::shared_ptr<void> RemoteIntField::TryParse(std::string_view text) const {
  const std::optional<int> number = engine::ParseInt(text);
  // Within compares as double, which holds every 32-bit int exactly. With a range from 0 to 100,
  // "101" gives null.
  return number && Within(*number) ? std::make_shared<int>(*number) : nullptr;
}

std::string RemoteIntField::Expected() const {
  const std::string range = RangeText();
  return "a whole number" + (range.empty() ? " of 32 bits" : range);
}

std::shared_ptr<void> RemoteFloatField::TryParse(std::string_view text) const {
  const std::optional<double> number = engine::ParseDouble(text);
  // The size is checked before narrowing, because converting a double beyond float's range is
  // undefined. "1e39" exceeds the float maximum of about 3.4e38 and is refused; a NaN fails the
  // comparison too.
  const bool fits = number && std::abs(*number) <= std::numeric_limits<float>::max();
  return fits && Within(static_cast<float>(*number)) ? std::make_shared<float>(static_cast<float>(*number)) : nullptr;
}

std::string RemoteFloatField::Expected() const {
  const std::string range = RangeText();
  return "a number" + (range.empty() ? " that a float can hold" : range);
}

std::shared_ptr<void> RemoteJSONField::TryParse(std::string_view text) const {
  if (StringUtils::IsBlank(text) || StringUtils::Trim(text) == "null") return nullptr;
  std::shared_ptr<void> value = ObjectType.make();
  try {
    // Reads into a fresh object, so what was filled in before an error is discarded with it. The
    // range goes along in the options to limit numbers inside the JSON. Only ContentError counts
    // as a refusal; other exceptions pass through.
    engine::ReadJson(text, {"", value.get(), &ObjectType, {.min = min, .max = max}}, engine::Dialect::Record);
  } catch (const engine::ContentError&) {
    return nullptr;
  }
  return value;
}

std::string RemoteJSONField::Expected() const {
  const std::string range = RangeText();
  return "JSON of the field's type" + (range.empty() ? "" : ", with numbers" + range);
}

}  // namespace framework
