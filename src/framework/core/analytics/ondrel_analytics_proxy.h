#pragma once

#include "engine/core/ref.h"
#include "framework/core/analytics/analytics.h"

namespace framework {

/// Stands before the analytics sink, passes everything on, and registers the default parameter "secs_in_game".
class OndrelAnalyticsProxy final : public engine::Object, public IAnalytics {
 public:
  explicit OndrelAnalyticsProxy(engine::Ref<IAnalytics> inner);
  using IAnalytics::CustomEvent;

  std::vector<ParameterFiller>& ParametersFiller() override { return Analytics->ParametersFiller(); }
  void CustomEvent(const AnalyticsEvent& event, AnalyticsType type, bool trackDefaultParams) override;
  void OnShareAnalyticsDataValueSet(AnalyticsStatus status) override;

 private:
  void SetDefaultParameters(AnalyticsParameters& parameters);

  engine::Ref<IAnalytics> Analytics;
};

}  // namespace framework
