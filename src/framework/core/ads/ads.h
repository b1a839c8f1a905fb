#pragma once

#include <string>

#include "engine/core/event.h"
#include "framework/core/analytics/analytics.h"

namespace framework {

/// The error code of a rewarded video that was refused before it reached a network.
inline constexpr char kAdRefused[] = "-1";

/// What an ad network reports, whoever asked for the ad.
struct AdEvents {
  engine::Event<bool> EventRewardedVideoAvailabilityChanged;
  engine::Event<> EventRewardedVideoAdShowFailed;
  engine::Event<> EventRewardedVideoAdRequested;
  engine::Event<> EventRewardedVideoAdStarted;
  engine::Event<> EventRewardedVideoAdRewarded;
  engine::Event<> EventRewardedVideoAdClicked;
  engine::Event<> EventRewardedVideoAdCanceled;
  engine::Event<> EventRewardedVideoAdClosed;
  engine::Event<> EventInterstitialAdRequested;
  engine::Event<> EventInterstitialAdClicked;
  engine::Event<> EventInterstitialAdClosed;
  engine::Event<> EventInterstitialAdShowFailed;
  engine::Event<> EventBannerAdClicked;
};

/// A request for a rewarded video: `{.onFinishedSuccess = {this, &Shop::Grant}, .placement = "shop"}`.
struct RewardedVideoRequest {
  engine::Callback<> onClosed = {};
  engine::Callback<> onFinished = {};
  /// The only place to grant the reward.
  engine::Callback<> onFinishedSuccess = {};
  engine::Callback<const std::string&> onError = {};
  std::string placement = {};
};

/// Shows ads, whichever network serves them.
class IAds {
 public:
  virtual ~IAds() = default;

  virtual AdEvents& Events() = 0;

  // Switches for testers.
  virtual bool IsSkipRewardedVideo() const = 0;
  virtual void SetSkipRewardedVideo(bool skip) = 0;
  virtual bool IsSkipInterstitial() const = 0;
  virtual void SetSkipInterstitial(bool skip) = 0;

  virtual bool IsRewardedVideoAvailable() const = 0;
  virtual bool IsInterstitialAvailable() const = 0;

  virtual void TryShowRewardedVideo(RewardedVideoRequest request) = 0;
  /// True when one has started; `EventInterstitialAdClosed` or `EventInterstitialAdShowFailed` then follows.
  virtual bool ShowInterstitial(const std::string& placement) = 0;
  virtual void DisplayBanner() = 0;
  virtual void HideBanner() = 0;
  /// Starts the pause between interstitials anew.
  virtual void ClearInterstitialTimer() = 0;
  virtual void OnShareAdsDataValueSet(AnalyticsStatus status) = 0;
};

/// What every implementation of `IAds` that does not wrap another keeps: the events and the testers' switches.
class AdsSource : public engine::Object, public IAds {
 public:
  AdEvents& Events() final { return m_events; }

  bool IsSkipRewardedVideo() const final { return m_skipRewardedVideo; }
  void SetSkipRewardedVideo(bool skip) final { m_skipRewardedVideo = skip; }
  bool IsSkipInterstitial() const final { return m_skipInterstitial; }
  void SetSkipInterstitial(bool skip) final { m_skipInterstitial = skip; }

 private:
  AdEvents m_events;
  bool m_skipRewardedVideo = false;
  bool m_skipInterstitial = false;
};

}  // namespace framework
