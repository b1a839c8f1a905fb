/*
 * Shows an interstitial and turns its two possible endings, closed or failed, into one callback.
 */
#include "flow/distributor/interstitial.h"

#include <memory>

#include "engine/core/ref.h"
#include "framework/core/ads/ads.h"

namespace flow {

void TryShowInter(framework::IAds& ads, const std::string& placement, engine::Callback<> complete) {
  if (!ads.IsInterstitialAvailable()) return complete();

  struct Listening {
    engine::Subscription closed;
    engine::Subscription failed;
    engine::Callback<> complete;
  };
  // Shared by both handlers, which outlive this call.
  const auto listening = std::make_shared<Listening>(Listening{{}, {}, std::move(complete)});
  const auto finish = [listening] {
    // Whichever event comes first drops both subscriptions, so the other one cannot finish the
    // same ad again.
    listening->closed.Dispose();
    listening->failed.Dispose();
    std::exchange(listening->complete, {})();
  };
  const engine::Object* owner = engine::AsObject(&ads);
  // Subscribing comes before showing, so that an event raised inside `ShowInterstitial` is heard
  // too.
  listening->closed = ads.Events().EventInterstitialAdClosed.Add(owner, finish);
  listening->failed = ads.Events().EventInterstitialAdShowFailed.Add(owner, finish);
  if (!ads.ShowInterstitial(placement)) finish();
}

}  // namespace flow
