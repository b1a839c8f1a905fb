/*
 * Plays out a rewarded video by raising its events, waiting, and answering the request through one
 * callback. The configured case picks the path: `None` is refused without events, `NoInternet`
 * fails at once with events, and the other two go through the `PlayVideo` coroutine.
 * `m_isRewardShowing` keeps a second video from overlapping the first.
 */
#include "framework/core/ads/ondrel_ads_simulator.h"

#include "engine/core/global.h"
#include "engine/inject/container.h"
#include "engine/platform/outputs.h"

namespace framework {

using Outcome = OndrelAdsSimulationConfig::AdsRewardCase;

void OndrelAdsSimulationConfig::Describe(engine::Fields& fields) {
  fields("RewardCase", RewardCase);
  fields("DelayToEndAds", DelayToEndAds);
}

void OndrelAdsSimulator::Inject(engine::Container& container) {
  m_simulationConfig = container.Resolve<OndrelAdsSimulationConfig>();
}

// Also true for `None`, which shows only when the request itself is refused.
bool OndrelAdsSimulator::IsRewardedVideoAvailable() const {
  return m_simulationConfig->RewardCase != Outcome::NoInternet;
}

void OndrelAdsSimulator::TryShowRewardedVideo(RewardedVideoRequest request) {
  const Outcome outcome = m_simulationConfig->RewardCase;
  if (m_isRewardShowing || outcome == Outcome::None) return request.onError(kAdRefused);

  Events().EventRewardedVideoAvailabilityChanged.Raise(IsRewardedVideoAvailable());
  Events().EventRewardedVideoAdRequested.Raise();
  if (outcome == Outcome::NoInternet) {
    Events().EventRewardedVideoAdShowFailed.Raise();
    return request.onError(kAdRefused);
  }
  Start(PlayVideo(std::move(request), outcome == Outcome::RewardWatched));
}

// Takes the request by value, so the coroutine still owns the callbacks after the wait, when
// `TryShowRewardedVideo` has returned.
engine::Task OndrelAdsSimulator::PlayVideo(RewardedVideoRequest request, bool watched) {
  engine::Global<engine::Outputs>().Record(engine::OutputKind::Ad, request.placement);
  Events().EventRewardedVideoAdStarted.Raise();
  m_isRewardShowing = true;
  co_await engine::Seconds(m_simulationConfig->DelayToEndAds);

  Events().EventRewardedVideoAdRewarded.Raise();
  if (watched) {
    Events().EventRewardedVideoAdClosed.Raise();
    request.onFinishedSuccess();
  } else {
    request.onClosed();
    Events().EventRewardedVideoAdClosed.Raise();
    Events().EventRewardedVideoAdCanceled.Raise();
  }
  // Cleared last, so a video asked for from inside the callbacks or events above is refused.
  m_isRewardShowing = false;
}

}  // namespace framework
