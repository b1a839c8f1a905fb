/*
 * Keeps event values in a plain list that is searched by exact name, so that their order survives.
 * `AddParameter` builds on `Find` and `Set`, but refuses the overwrite that `Set` allows.
 */
#include "framework/core/analytics/analytics_event.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace framework {

void AnalyticsParameters::Set(std::string_view name, AnalyticsValue value) {
  const auto found = std::ranges::find(entries, name, &Entry::first);
  if (found == entries.end()) {
    entries.emplace_back(name, std::move(value));
  } else {
    // The entry keeps its place: setting a to 3 in (a 1, b 2) gives (a 3, b 2).
    found->second = std::move(value);
  }
}

// Null when the name is absent. The pointer leads into the list, so a later `Set` that adds an
// entry may invalidate it.
const AnalyticsValue* AnalyticsParameters::Find(std::string_view name) const {
  const auto found = std::ranges::find(entries, name, &Entry::first);
  return found == entries.end() ? nullptr : &found->second;
}

AnalyticsEvent& AnalyticsEvent::AddParameter(std::string_view name, AnalyticsValue value) {
  if (Parameters.Find(name)) throw std::invalid_argument(fmt::format("Event {} already has a value {}", Name, name));
  Parameters.Set(name, std::move(value));
  return *this;
}

std::string AnalyticsEvent::ToString() const {
  std::vector<std::string> pairs;
  for (const auto& [key, value] : Parameters.entries) {
    pairs.push_back(std::visit([&](const auto& held) { return fmt::format(R"("{}": "{}")", key, held); }, value));
  }
  return fmt::format("{} ({})", Name, fmt::join(pairs, ", "));
}

}  // namespace framework
