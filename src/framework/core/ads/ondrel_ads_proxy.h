#pragma once

#include "engine/core/ref.h"
#include "framework/core/ads/ads.h"

namespace framework {

class UIManager;

/// Stands before the ad network and refuses a rewarded video while one is showing, right after one (a double tap), and
/// when none is available, which it also tells the player. Everything else passes through.
class OndrelAdsProxy final : public engine::Object, public IAds {
 public:
  enum class CantShowReason { None, UnderShowing, NotAvailable, Timer };

  explicit OndrelAdsProxy(engine::Ref<IAds> inner) : Ads(inner) {}
  void Inject(engine::Container& container) override;

  void TryShowRewardedVideo(RewardedVideoRequest request) override;
  CantShowReason GetCantShow() const;

  AdEvents& Events() override { return Ads->Events(); }
  bool IsSkipRewardedVideo() const override { return Ads->IsSkipRewardedVideo(); }
  void SetSkipRewardedVideo(bool skip) override { Ads->SetSkipRewardedVideo(skip); }
  bool IsSkipInterstitial() const override { return Ads->IsSkipInterstitial(); }
  void SetSkipInterstitial(bool skip) override { Ads->SetSkipInterstitial(skip); }
  bool IsRewardedVideoAvailable() const override { return Ads->IsRewardedVideoAvailable(); }
  bool IsInterstitialAvailable() const override { return Ads->IsInterstitialAvailable(); }
  bool ShowInterstitial(const std::string& placement) override { return Ads->ShowInterstitial(placement); }
  void DisplayBanner() override { Ads->DisplayBanner(); }
  void HideBanner() override { Ads->HideBanner(); }
  void ClearInterstitialTimer() override { Ads->ClearInterstitialTimer(); }
  void OnShareAdsDataValueSet(AnalyticsStatus status) override { Ads->OnShareAdsDataValueSet(status); }

 private:
  /// Belongs to the proxy, so the video also ends when the screen that asked for it has gone.
  template <class... Args>
  engine::Callback<Args...> EndingVideo(engine::Callback<Args...> callback);
  void ReportNotAvailable(const std::string& placement);

  engine::Ref<IAds> Ads;
  engine::Ref<UIManager> UiManager;
  engine::Ref<IAnalytics> Analytics;
  bool IsUnderShowing = false;
  /// Real time at which the last video reported back.
  float LastShowingTime = -1;
};

}  // namespace framework
