/*
 * Reports what becomes of an offer and plays its rewarded video. `videoPending` is true from
 * acceptance until an ad callback arrives.
 */
#include "flow/screens/result/rewarded_offer.h"

#include "engine/inject/container.h"
#include "framework/core/ads/ads.h"

namespace flow {

void RewardedOffer::Inject(engine::Container& container) {
  Ads = container.Resolve<framework::IAds>();
  Analytics = container.Resolve<framework::IAnalytics>();
}

void RewardedOffer::ReportShown(const std::string& placement) const { Report("offer_show_popup", placement); }

void RewardedOffer::ReportSkipped(const std::string& placement) const { Report("offer_skip_popup", placement); }

void RewardedOffer::Accept(const std::string& placement, engine::Callback<> reward) {
  Report("offer_accept_popup", placement);
  // Set before the request, so that a callback arriving during the call can clear it for good.
  videoPending = true;
  const auto end = [this] { videoPending = false; };
  const auto earn = [end, reward = std::move(reward)] {
    // Cleared before the reward runs, so the reward already sees the offer as free again.
    end();
    reward();
  };
  // Each outcome ends the wait, but only `onFinishedSuccess` pays.
  Ads->TryShowRewardedVideo({.onClosed = {this, end},
                             .onFinished = {this, end},
                             .onFinishedSuccess = {this, earn},
                             .onError = {this, end},
                             .placement = placement});
}

void RewardedOffer::Report(const char* event, const std::string& placement) const {
  Analytics->CustomEvent(event, {{"popup_name", placement}});
}

}  // namespace flow
