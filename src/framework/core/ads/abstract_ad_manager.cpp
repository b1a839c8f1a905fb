/*
 * Turns requests for ads into network calls, and the network's reports into analytics, shared
 * events and the requester's callbacks. A rewarded video is skipped, started or refused at once; a
 * started one leaves its callbacks here for the reports to use up. An interstitial must first pass
 * the skip switch, the pause, the readiness check and the purchase check. Both kinds share
 * `m_placement`, so a report is counted under the request accepted last.
 */
#include "framework/core/ads/abstract_ad_manager.h"

#include "engine/core/global.h"
#include "engine/inject/container.h"
#include "engine/platform/preferences.h"

namespace framework {
namespace {

constexpr char kRewardedFail[] = "ad_rewarded_fail";
constexpr char kInterstitialFail[] = "ad_interstitial_fail";

AnalyticsParameters WithPlacement(AnalyticsParameters parameters, const std::string& placement) {
  if (!placement.empty()) parameters.Set("placement", placement);
  return parameters;
}

void WarnSkipped(std::string_view what) {
  engine::LogWarning("The {} was skipped. Skipping can be switched off in the debug options.", what);
}

}  // namespace

void AbstractAdConfig::Describe(engine::Fields& fields) {
  fields("m_interstitialTimeout", InterstitialTimeout, {.remote = "interstitial_timeout"});
  fields("m_interstitialReloadTimeoutSec", InterstitialReloadTimeoutSec);
  fields("m_interstitialReloadMaxAttempts", IntersitialReloadMaxAttempts);
}

void AbstractAdManager::OnAdFailedEvent(IAnalytics& analytics, std::string_view eventName, const std::string& errorCode,
                                        const std::string& placement) {
  analytics.CustomEvent(eventName, WithPlacement({{"fail_reason", errorCode}}, placement));
}

void AbstractAdManager::OnRewardedVideoNotReady(IAnalytics& analytics, const std::string& placement) {
  OnAdFailedEvent(analytics, kRewardedFail, "RewardedVideo is not ready", placement);
}

void AbstractAdManager::Inject(engine::Container& container) {
  m_adsConfig = container.Resolve<AbstractAdConfig>();
  m_analytics = container.Resolve<IAnalytics>();
}

// A missing preference reads as 0, so ads stay on until another value is stored.
bool AbstractAdManager::HasAds() { return engine::Global<engine::Preferences>().GetInt("no_ads", 0) == 0; }

void AbstractAdManager::SendWithPlacement(std::string_view eventName) {
  m_analytics->CustomEvent(eventName, WithPlacement({}, m_placement));
}

// Rewarded videos

void AbstractAdManager::TryShowRewardedVideo(RewardedVideoRequest request) {
  // A skipped video counts as watched: it grants the reward, but raises no shared event and sends
  // no analytics.
  if (IsSkipRewardedVideo()) {
    WarnSkipped("rewarded ad");
    request.onFinishedSuccess();
    request.onFinished();
    request.onClosed();
  } else if (IsRewardedVideoReady()) {
    // Copied before the move below empties the request. Both are stored before the network is
    // called, so its reports find them in place.
    m_placement = request.placement;
    m_rewardedRequest = std::move(request);
    SendWithPlacement("ad_rewarded_start");
    ShowRewardedVideo();
  } else {
    request.onError(kAdRefused);
    OnRewardedVideoNotReady(*m_analytics, request.placement);
  }
}

void AbstractAdManager::RewardedVideoAvailabilityChangedEvent(bool available) {
  Events().EventRewardedVideoAvailabilityChanged.Raise(available);
}

void AbstractAdManager::RewardedVideoAdOpenedEvent() {
  Events().EventRewardedVideoAdStarted.Raise();
  // A closed flag left from the last video would make this one's reward finish early, and then
  // again on closing.
  m_rewardedVideoAdClosed = m_rewardedVideoAdRewarded = false;
}

void AbstractAdManager::RewardedVideoAdClickedEvent() { Events().EventRewardedVideoAdClicked.Raise(); }

void AbstractAdManager::RewardedVideoAdRewardedEvent() {
  m_rewardedVideoAdRewarded = true;
  // Taken out before the call, so that a handler which makes a new request does not have its
  // callback wiped afterwards.
  std::exchange(m_rewardedRequest.onFinished, {})();
  if (m_rewardedVideoAdClosed) FinishAsReward();
}

void AbstractAdManager::RewardedVideoAdClosedEvent() {
  m_rewardedVideoAdClosed = true;
  ClearInterstitialTimer();
  std::exchange(m_rewardedRequest.onClosed, {})();
  Events().EventRewardedVideoAdClosed.Raise();
  if (m_rewardedVideoAdRewarded) return FinishAsReward();
  SendWithPlacement("ad_rewarded_cancel");
  Events().EventRewardedVideoAdCanceled.Raise();
}

// Reached from whichever of "rewarded" and "closed" comes second, so the reward waits for both.
void AbstractAdManager::FinishAsReward() {
  SendWithPlacement("ad_rewarded_show");
  std::exchange(m_rewardedRequest.onFinishedSuccess, {})();
  Events().EventRewardedVideoAdRewarded.Raise();
}

void AbstractAdManager::RewardedVideoAdShowFailedEvent(const std::string& errorCode) {
  OnAdFailedEvent(*m_analytics, kRewardedFail, errorCode, m_placement);
  std::exchange(m_rewardedRequest.onError, {})(errorCode);
  Events().EventRewardedVideoAdShowFailed.Raise();
}

// Interstitials

bool AbstractAdManager::ShowInterstitial(const std::string& placement) {
  if (!IsInterstitialAllowed(placement)) return false;
  m_placement = placement;
  SendWithPlacement("ad_interstitial_start");
  ShowInterstitial();
  return true;
}

// Only an ad that is not ready is reported as a failure. The switch and the pause just log, and
// the purchase refuses silently.
bool AbstractAdManager::IsInterstitialAllowed(const std::string& placement) {
  if (IsSkipInterstitial()) {
    WarnSkipped("interstitial");
  } else if (m_interCooldown.IsRunning()) {
    engine::LogInfo("Interstitial Cooldown");
  } else if (IsInterstitialReady()) {
    return HasAds();
  } else {
    engine::LogInfo("!IsInterstitialReady()");
    OnAdFailedEvent(*m_analytics, kInterstitialFail, "Interstitial is not ready", placement);
  }
  return false;
}

void AbstractAdManager::ClearInterstitialTimer() {
  // The full time counts from now: a video closed 20 seconds into a 30-second pause makes it last
  // 50 in all.
  m_interCooldown.Stop();
  m_interCooldown = Start(PauseInterstitials());
}

engine::Task AbstractAdManager::PauseInterstitials() { co_await engine::Seconds(m_adsConfig->InterstitialTimeout); }

void AbstractAdManager::InterstitialAdReadyEvent() { m_interstitialReloadAttempts = 0; }

void AbstractAdManager::InterstitialAdLoadFailedEvent() {
  // Attempts are counted when a reload starts, and a loaded ad sets them back to 0. With a maximum
  // of 100, the 101st failure in a row is the one that gives up.
  if (m_interstitialReloadAttempts >= m_adsConfig->IntersitialReloadMaxAttempts) {
    return engine::LogInfo("Max interstitial reload attempts reached");
  }
  // A failure during the wait starts the wait anew, so two close together lead to one reload and
  // count as one attempt.
  m_interReload.Stop();
  m_interReload = Start(ReloadInterstitial());
}

engine::Task AbstractAdManager::ReloadInterstitial() {
  co_await engine::Seconds(static_cast<float>(m_adsConfig->InterstitialReloadTimeoutSec));
  ++m_interstitialReloadAttempts;
  LoadInterstitial();
}

void AbstractAdManager::InterstitialAdShowFailedEvent(const std::string& errorCode) {
  OnAdFailedEvent(*m_analytics, kInterstitialFail, errorCode, m_placement);
  Events().EventInterstitialAdShowFailed.Raise();
  // Unlike a closed ad, a failed one starts no pause, so the next may be shown as soon as it is
  // ready.
  LoadInterstitial();
}

void AbstractAdManager::InterstitialAdClosedEvent() {
  // The pause starts before the event is raised, so a handler that asks for another interstitial
  // is refused.
  ClearInterstitialTimer();
  SendWithPlacement("ad_interstitial_show");
  Events().EventInterstitialAdClosed.Raise();
  LoadInterstitial();
}

void AbstractAdManager::InterstitialAdClickedEvent() { Events().EventInterstitialAdClicked.Raise(); }

// Banners

void AbstractAdManager::DisplayBanner() {
  if (HasAds() && m_isBannerLoaded) {
    ShowBanner();
  } else {
    LoadBanner();
  }
}

void AbstractAdManager::BannerAdLoadedEvent() {
  // Lets later calls of `DisplayBanner` show the banner instead of loading it; nothing in this
  // class clears the flag.
  m_isBannerLoaded = true;
  m_analytics->CustomEvent("ad_banner_show");
}

void AbstractAdManager::BannerAdLoadFailedEvent(const std::string& errorCode) {
  // The empty placement keeps that parameter out of the event.
  OnAdFailedEvent(*m_analytics, "ad_banner_fail", errorCode, {});
}

void AbstractAdManager::BannerAdClickedEvent() { Events().EventBannerAdClicked.Raise(); }

}  // namespace framework
