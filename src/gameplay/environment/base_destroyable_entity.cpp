/*
 * Turns the destruction of an obstacle into a single OnTriggered event. A derived class calls
 * Triggered, which raises the event at once or starts a coroutine that waits and then tries to
 * show an interstitial. On that path the event follows when the ad closes or fails, or straight
 * after the wait if no ad can be shown.
 */
#include "gameplay/environment/base_destroyable_entity.h"

#include <utility>

#include "engine/core/global.h"
#include "engine/inject/container.h"
#include "engine/platform/application.h"
#include "framework/core/ads/ads.h"

namespace gameplay {

namespace {

constexpr char kPlacement[] = "destroy_obstacle";

}  // namespace

void BaseDestroyableEntity::Describe(engine::Fields& fields) {
  fields("killCamTransform", killCamTransform);
  fields("health", health);
  fields("showInterAfterDestroy", showInterAfterDestroy);
  fields("interShowDelay", interShowDelay);
}

void BaseDestroyableEntity::Inject(engine::Container& container) { Ads = container.Resolve<framework::IAds>(); }

void BaseDestroyableEntity::OnWake() {
  SetAlive(true);
  trigerred = false;
}

void BaseDestroyableEntity::Triggered() {
  // The exchange sets the flag and hands back its old value: the first call reads false and goes
  // on, a second reads true and returns.
  if (std::exchange(trigerred, true)) return;
  if (showInterAfterDestroy) {
    Start(ReportAfterInterstitial());
  } else {
    OnTriggered.Raise(*this);
  }
}

engine::Task BaseDestroyableEntity::ReportAfterInterstitial() {
  co_await engine::Seconds(interShowDelay);
  if (!Ads->IsInterstitialAvailable() || !engine::Global<engine::Application>().networkReachable) {
    OnTriggered.Raise(*this);
    co_return;
  }
  // Both handlers are attached before the show call, so that a failure announced during that call
  // is not missed.
  Ads->Events().EventInterstitialAdClosed.Add(this, &BaseDestroyableEntity::OnInterstitialEnded);
  Ads->Events().EventInterstitialAdShowFailed.Add(this, &BaseDestroyableEntity::OnInterstitialEnded);
  if (!Ads->ShowInterstitial(kPlacement)) OnInterstitialEnded();
}

// Removing the close handler doubles as the guard: a second call finds it gone and raises nothing.
void BaseDestroyableEntity::OnInterstitialEnded() {
  framework::AdEvents& events = Ads->Events();
  events.EventInterstitialAdShowFailed.Remove(this, &BaseDestroyableEntity::OnInterstitialEnded);
  // A network may both announce a failure and refuse the call; only the first counts.
  if (events.EventInterstitialAdClosed.Remove(this, &BaseDestroyableEntity::OnInterstitialEnded))
    OnTriggered.Raise(*this);
}

}  // namespace gameplay
