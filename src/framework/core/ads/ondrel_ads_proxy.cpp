/*
 * Guards rewarded videos with a flag and a time stamp: a request is checked against both and
 * against availability, then marked as showing and passed to the wrapped ads. Whichever of its
 * three callbacks comes back clears the flag and restarts the timer before the caller hears of it.
 * `Inject` must run before a request can be reported as not available.
 */
#include "framework/core/ads/ondrel_ads_proxy.h"

#include "engine/inject/container.h"
#include "engine/platform/localization.h"
#include "framework/core/ads/abstract_ad_manager.h"
#include "framework/ui/popups/notification_popup_panel.h"
#include "framework/ui/ui_manager.h"
#include "framework/ui/ui_panels.h"

namespace framework {
namespace {
constexpr float kSecondsBetweenVideos = 0.5f;
}

void OndrelAdsProxy::Inject(engine::Container& container) {
  UiManager = container.Resolve<UIManager>();
  Analytics = container.Resolve<IAnalytics>();
}

OndrelAdsProxy::CantShowReason OndrelAdsProxy::GetCantShow() const {
  // Checked first, so a second tap during a video never reaches the availability check and brings
  // up no notification.
  if (IsUnderShowing) return CantShowReason::UnderShowing;
  if (!Ads->IsRewardedVideoAvailable()) return CantShowReason::NotAvailable;
  // After a video that ended at 10.0, requests are refused up to and including 10.5. The initial
  // -1 lets one through even at time 0.
  if (engine::Time::UnscaledNow() <= LastShowingTime + kSecondsBetweenVideos) return CantShowReason::Timer;
  return CantShowReason::None;
}

template <class... Args>
engine::Callback<Args...> OndrelAdsProxy::EndingVideo(engine::Callback<Args...> callback) {
  return {this, [this, callback](Args... args) {
            IsUnderShowing = false;
            LastShowingTime = engine::Time::UnscaledNow();
            callback(args...);
          }};
}

void OndrelAdsProxy::TryShowRewardedVideo(RewardedVideoRequest request) {
  const CantShowReason reason = GetCantShow();
  if (reason == CantShowReason::NotAvailable) ReportNotAvailable(request.placement);
  if (reason != CantShowReason::None) return request.onError(kAdRefused);

  // Set before the call, because the wrapped ads may answer inside it; set afterwards, the flag
  // would stay on and block later requests.
  IsUnderShowing = true;
  request.onClosed = EndingVideo(request.onClosed);
  request.onFinishedSuccess = EndingVideo(request.onFinishedSuccess);
  request.onError = EndingVideo(request.onError);
  Ads->TryShowRewardedVideo(std::move(request));
}

void OndrelAdsProxy::ReportNotAvailable(const std::string& placement) {
  AbstractAdManager::OnRewardedVideoNotReady(*Analytics, placement);
  const auto data = std::make_shared<NotificationPopupPanelData>();
  data->Message =
      engine::Global<engine::Localization>().TryTranslate("error_try_again_notification").value_or("Error, try again");
  UiManager->ShowPanel(UIPanels::NotificationPopupPanel, data);
}

}  // namespace framework
