/*
 * Splits a 64-bit number into a high and a low half for storage and joins them again; dates travel
 * as their tick count, so the stored number depends on the unit of `UtcTime::duration`.
 */
#include "gameplay/util/date_time_helper.h"

#include "engine/core/global.h"
#include "engine/platform/preferences.h"

namespace gameplay::DateTimeHelper {

void SaveLong(const std::string& name, std::int64_t val) {
  auto& preferences = engine::Global<engine::Preferences>();
  preferences.SetInt(name + "1", static_cast<int>(val >> 32));
  preferences.SetInt(name + "2", static_cast<int>(val));
}

std::int64_t LoadLong(const std::string& name) {
  const auto& preferences = engine::Global<engine::Preferences>();
  // The low half goes through an unsigned type to keep its sign from spreading. 8589934591 is
  // stored as 1 and -1; without the cast, the -1 would widen to 64 set bits and wipe out the high
  // half.
  return std::int64_t{preferences.GetInt(name + "1")} << 32 |
         static_cast<std::uint32_t>(preferences.GetInt(name + "2"));
}

void SaveDateTime(const std::string& name, engine::UtcTime time) { SaveLong(name, time.time_since_epoch().count()); }

engine::UtcTime LoadDateTime(const std::string& name) {
  return engine::UtcTime(engine::UtcTime::duration(LoadLong(name)));
}

}  // namespace gameplay::DateTimeHelper
