#pragma once

#include <string_view>

#include "engine/core/ref.h"
#include "engine/core/task.h"
#include "engine/inject/lifecycle.h"
#include "framework/core/ads/ads.h"
#include "framework/remote_config/remote_config.h"

namespace framework {

/// The settings that every ad network has.
class AbstractAdConfig : public RemoteConfig {
 public:
  void Describe(engine::Fields& fields) override;

  /// Seconds without interstitials after any full-screen ad.
  float InterstitialTimeout = 30;
  int InterstitialReloadTimeoutSec = 5;
  int IntersitialReloadMaxAttempts = 100;
};

/// The base of an ad network's adapter, with the rules that all networks share: the pause between interstitials,
/// reloading, the "no ads" purchase, and the analytics events. A subclass makes the network's calls and passes its
/// reports to the protected handlers, on the main thread.
class AbstractAdManager : public AdsSource, public engine::IInitializable, public engine::IDisposable {
 public:
  /// Sends a failure event with its "fail_reason" and, unless it is empty, its "placement".
  static void OnAdFailedEvent(IAnalytics& analytics, std::string_view eventName, const std::string& errorCode,
                              const std::string& placement);
  /// The failure event of a request that found no rewarded video.
  static void OnRewardedVideoNotReady(IAnalytics& analytics, const std::string& placement);

  void Inject(engine::Container& container) override;
  void Initialize() override { OnInitialize(); }
  void Dispose() override {}

  bool IsRewardedVideoAvailable() const final { return IsRewardedVideoReady(); }
  bool IsInterstitialAvailable() const final { return IsInterstitialReady(); }
  void TryShowRewardedVideo(RewardedVideoRequest request) override;
  bool ShowInterstitial(const std::string& placement) override;
  void DisplayBanner() override;
  void ClearInterstitialTimer() override;
  void OnShareAdsDataValueSet(AnalyticsStatus status) override { SendStatus = status; }

  bool IsShareAdsData() const { return IsEnabled(SendStatus); }
  /// False once the player has bought freedom from interstitials and banners.
  static bool HasAds();

  AnalyticsStatus SendStatus = AnalyticsStatus::Enabled;

 protected:
  // The network's calls. Overrides of the first two call the base, which announces the request.
  virtual void ShowRewardedVideo() { Events().EventRewardedVideoAdRequested.Raise(); }
  virtual void ShowInterstitial() { Events().EventInterstitialAdRequested.Raise(); }
  virtual void ShowBanner() = 0;
  virtual void LoadInterstitial() = 0;
  virtual void LoadBanner() = 0;
  virtual bool IsRewardedVideoReady() const = 0;
  virtual bool IsInterstitialReady() const = 0;
  virtual void OnInitialize() = 0;

  // The network's reports. A video's "rewarded" and "closed" may come in either order.
  void RewardedVideoAvailabilityChangedEvent(bool available);
  void RewardedVideoAdOpenedEvent();
  void RewardedVideoAdClickedEvent();
  void RewardedVideoAdRewardedEvent();
  void RewardedVideoAdClosedEvent();
  void RewardedVideoAdShowFailedEvent(const std::string& errorCode);
  void InterstitialAdReadyEvent();
  void InterstitialAdLoadFailedEvent();
  void InterstitialAdShowFailedEvent(const std::string& errorCode);
  void InterstitialAdClosedEvent();
  void InterstitialAdClickedEvent();
  void BannerAdLoadedEvent();
  void BannerAdLoadFailedEvent(const std::string& errorCode);
  void BannerAdClickedEvent();

 private:
  bool IsInterstitialAllowed(const std::string& placement);
  void FinishAsReward();
  void SendWithPlacement(std::string_view eventName);
  engine::Task PauseInterstitials();
  engine::Task ReloadInterstitial();

  engine::Ref<AbstractAdConfig> m_adsConfig;
  engine::Ref<IAnalytics> m_analytics;

  /// Of the last request that was accepted, for either kind of ad.
  std::string m_placement;
  /// Each of its callbacks is forgotten once it has been called.
  RewardedVideoRequest m_rewardedRequest;
  bool m_rewardedVideoAdClosed = false;
  bool m_rewardedVideoAdRewarded = false;
  bool m_isBannerLoaded = false;
  int m_interstitialReloadAttempts = 0;
  /// Interstitials are paused for as long as this runs.
  engine::Routine m_interCooldown;
  engine::Routine m_interReload;
};

}  // namespace framework
