#pragma once

#include <cstdint>
#include <string>

#include "engine/core/time.h"

/// Keeps 64-bit numbers and dates in two integer preferences, `name` + "1" and `name` + "2". What was never saved
/// reads as zero.
namespace gameplay::DateTimeHelper {

inline constexpr std::int64_t ONE_DAY_IN_SECONDS = 86400;
inline constexpr std::int64_t TWO_DAYS_IN_SECONDS = 2 * ONE_DAY_IN_SECONDS;
inline constexpr std::int64_t ONE_WEEK_IN_SECONDS = 7 * ONE_DAY_IN_SECONDS;

void SaveLong(const std::string& name, std::int64_t val);
std::int64_t LoadLong(const std::string& name);

void SaveDateTime(const std::string& name, engine::UtcTime time);
engine::UtcTime LoadDateTime(const std::string& name);

}  // namespace gameplay::DateTimeHelper
