/*
 * Opens the defeat panel of an event level in a fixed order: visual, base panel, ads and buttons,
 * then the progress tracker.
 */
#include "event/ui/result/event_defeat_panel.h"

#include "event/ui/tracker/event_progress_tracker_panel.h"
#include "flow/distributor/native_ad_manger.h"
#include "flow/screens/tracker/progress_tracker_panel_data.h"
#include "gameplay/player/death_data_provider.h"

namespace event {

void EventDefeatPanel::ShowPanel(bool showInstance) {
  // Set from the type of death before the base class shows the panel, so that the old visual is
  // not seen first.
  UpdateVisual(gameplay::DeathDataProvider::DeathType());
  BaseDefeatPanel::ShowPanel(showInstance);
  flow::NativeAdManger::Instance()->OpenPlaqueAdOnShow(flow::AdPosition::kLevelFail);
  OfferButtons();
  flow::NativeAdManger::Instance()->OpenNativeAd();
  Present();
  ShowProgressTracker();
  ShowProgressPointer();
}

void EventDefeatPanel::ShowProgressTracker() {
  // Sends the tracker to this panel's own anchor, in its losing state.
  EventProgressTrackerPanel::SendTo(*UIManager, flow::EProgressTrackerPanelState::Lose, *progressTrackerPos);
}

}  // namespace event
