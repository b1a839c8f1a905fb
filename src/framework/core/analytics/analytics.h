#pragma once

#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "framework/core/analytics/analytics_event.h"

namespace framework {

/// The services an event is meant for, as flags.
enum class AnalyticsType {
  Facebook = 1,
  AppMetrica = 2,
  Firebase = 4,
  Appsflyer = 8,
  Amplitude = 16,
  UA = Firebase | Appsflyer,
  Default = Facebook | AppMetrica | Amplitude,
  All = Default | UA,
};

/// The player's answer to the question whether data may be shared.
enum class AnalyticsStatus { Enabled, Disabled, Awaiting };

/// Sharing is on until the player has refused it.
constexpr bool IsEnabled(AnalyticsStatus status) { return status != AnalyticsStatus::Disabled; }

/// Sets the values that every event should carry, overwriting any of the same name.
using ParameterFiller = engine::Callback<AnalyticsParameters&>;

/// Where all analytics events go: `analytics->CustomEvent("game_start_level", {{"step_number", 1}})`.
class IAnalytics {
 public:
  virtual ~IAnalytics() = default;

  /// Append to it. A sink that sends events runs these, in order, over those that ask for the default parameters.
  virtual std::vector<ParameterFiller>& ParametersFiller() = 0;

  virtual void CustomEvent(const AnalyticsEvent& event, AnalyticsType type, bool trackDefaultParams) = 0;
  void CustomEvent(std::string_view name, AnalyticsParameters parameters = {},
                   AnalyticsType type = AnalyticsType::Default, bool trackDefaultParams = true) {
    AnalyticsEvent event{std::string(name)};
    event.Parameters = std::move(parameters);
    CustomEvent(event, type, trackDefaultParams);
  }

  virtual void OnShareAnalyticsDataValueSet(AnalyticsStatus status) = 0;
};

/// Reports that the player has won a level. Nothing has to be bound as this.
class ILevelCompleteListener {
 public:
  virtual ~ILevelCompleteListener() = default;
  virtual void OnLevelComplete(int levelNumber) = 0;
};

}  // namespace framework
