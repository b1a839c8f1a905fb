#pragma once

#include "engine/assets/asset.h"
#include "engine/core/ref.h"
#include "framework/core/ads/ads.h"

namespace framework {

/// How simulated rewarded videos end.
class OndrelAdsSimulationConfig final : public engine::Config {
 public:
  enum class AdsRewardCase { None, RewardWatched, CloseReward, NoInternet };

  void Describe(engine::Fields& fields) override;

  AdsRewardCase RewardCase = AdsRewardCase::RewardWatched;
  /// Seconds of scaled time.
  float DelayToEndAds = 0.3f;
};

/// Stands in for an ad network: a rewarded video is a short wait with nothing to see, and interstitials never start.
class OndrelAdsSimulator final : public AdsSource {
 public:
  void Inject(engine::Container& container) override;

  bool IsRewardedVideoAvailable() const override;
  bool IsInterstitialAvailable() const override { return true; }
  void TryShowRewardedVideo(RewardedVideoRequest request) override;
  bool ShowInterstitial(const std::string&) override { return false; }
  void DisplayBanner() override {}
  void HideBanner() override {}
  void ClearInterstitialTimer() override {}
  void OnShareAdsDataValueSet(AnalyticsStatus) override {}

 private:
  engine::Task PlayVideo(RewardedVideoRequest request, bool watched);

  engine::Ref<OndrelAdsSimulationConfig> m_simulationConfig;
  bool m_isRewardShowing = false;
};

}  // namespace framework
