#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace framework {

using AnalyticsValue = std::variant<int, double, bool, std::string>;

/// The named values of an event, in the order they were first set: `{{"step_number", 1}, {"item", "Drill"}}`.
struct AnalyticsParameters {
  using Entry = std::pair<std::string, AnalyticsValue>;

  AnalyticsParameters() = default;
  AnalyticsParameters(std::initializer_list<Entry> initial) : entries(initial) {}

  /// Adds the value, or overwrites the one of that name.
  void Set(std::string_view name, AnalyticsValue value);
  const AnalyticsValue* Find(std::string_view name) const;
  bool operator==(const AnalyticsParameters&) const = default;

  std::vector<Entry> entries;
};

/// An event put together step by step, for callers that do not have all its values at once.
struct AnalyticsEvent {
  explicit AnalyticsEvent(std::string name) : Name(std::move(name)) {}

  /// Throws when the event already has a value of that name.
  AnalyticsEvent& AddParameter(std::string_view name, AnalyticsValue value);
  /// `name ("key": "value", "key": "value")`
  std::string ToString() const;

  std::string Name;
  AnalyticsParameters Parameters;
};

}  // namespace framework
