/*
 * Adds play time to events without touching them on the way through: the constructor puts a filler
 * into the wrapped sink's own list, and the sink decides when to run it.
 */
#include "framework/core/analytics/ondrel_analytics_proxy.h"

#include "engine/core/time.h"

namespace framework {

// `inner` must not be null, as it is used right here.
OndrelAnalyticsProxy::OndrelAnalyticsProxy(engine::Ref<IAnalytics> inner) : Analytics(inner) {
  Analytics->ParametersFiller().emplace_back(this, &OndrelAnalyticsProxy::SetDefaultParameters);
}

void OndrelAnalyticsProxy::CustomEvent(const AnalyticsEvent& event, AnalyticsType type, bool trackDefaultParams) {
  Analytics->CustomEvent(event, type, trackDefaultParams);
}

void OndrelAnalyticsProxy::OnShareAnalyticsDataValueSet(AnalyticsStatus status) {
  Analytics->OnShareAnalyticsDataValueSet(status);
}

void OndrelAnalyticsProxy::SetDefaultParameters(AnalyticsParameters& parameters) {
  // Cuts off the fraction, so 59.9 seconds are sent as 59.
  parameters.Set("secs_in_game", static_cast<int>(engine::Time::UnscaledNow()));
}

}  // namespace framework
