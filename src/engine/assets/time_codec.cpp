/*
 * Turns moments into text and back, both ways through a calendar date plus the time since its
 * midnight.
 */
#include "engine/assets/time_codec.h"

#include <fmt/core.h>

#include <cstdio>

namespace engine {

using namespace std::chrono;

void Codec<UtcTime>::Read(const Reader& in, UtcTime& value) {
  int y = 0;
  unsigned mo = 0, d = 0, h = 0, mi = 0, s = 0, ms = 0;
  const int parts = std::sscanf(in.Text().c_str(), "%5d-%2u-%2uT%2u:%2u:%2u.%3u", &y, &mo, &d, &h, &mi, &s, &ms);
  const year_month_day date{year(y), month(mo), day(d)};
  // Six parts are enough, since the milliseconds then stay 0; `ok` refuses days such as 30
  // February.
  if (parts < 6 || !date.ok() || h > 23 || mi > 59 || s > 59 || ms > 999) in.Fail("expected a date and time");
  value = sys_days(date) + hours(h) + minutes(mi) + seconds(s) + milliseconds(ms);
}

void Codec<UtcTime>::Write(Writer& out, UtcTime value) {
  // Rounding down, not toward zero, keeps the time of day from going negative: one second before
  // 1970 becomes 23:59:59 on 1969-12-31.
  const sys_days midnight = floor<days>(value);
  const year_month_day date(midnight);
  const hh_mm_ss time(value - midnight);
  out.Text(fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}Z", int(date.year()), unsigned(date.month()),
                       unsigned(date.day()), time.hours().count(), time.minutes().count(), time.seconds().count(),
                       time.subseconds().count()));
}

}  // namespace engine
