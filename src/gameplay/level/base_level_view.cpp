/*
 * Resolves the services that derived views share; a view that overrides `Inject` must call this
 * one to have them.
 */
#include "gameplay/level/base_level_view.h"

#include "engine/inject/container.h"
#include "framework/core/analytics/analytics.h"

namespace gameplay {

void BaseLevelView::Inject(engine::Container& container) {
  signalBus = container.Resolve<engine::SignalBus>();
  analytics = container.Resolve<framework::IAnalytics>();
}

}  // namespace gameplay
