#pragma once

#include "engine/core/object.h"
#include "framework/core/analytics/analytics.h"

namespace framework {

/// The sink of a build without an analytics service: it sends nothing, and only notes each event, as it came, in the
/// engine's record of outputs.
class OndrelAnalitycsDummy final : public engine::Object, public IAnalytics {
 public:
  using IAnalytics::CustomEvent;

  std::vector<ParameterFiller>& ParametersFiller() override { return m_fillers; }
  void CustomEvent(const AnalyticsEvent& event, AnalyticsType, bool) override;
  void OnShareAnalyticsDataValueSet(AnalyticsStatus status) override;

 private:
  std::vector<ParameterFiller> m_fillers;
};

}  // namespace framework
