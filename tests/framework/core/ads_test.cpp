/*
 * Tests rewarded videos, interstitials and banners at two levels. AdsTest requests videos through
 * the game's IAds, a proxy backed by a simulator whose outcome is set in a config, and also drives
 * a simulator directly. AdManagerTest points the same ads member at a ScriptedNetwork, so the test
 * raises the network's reports itself and checks how the manager turns them into callbacks,
 * analytics and reloads. Requests come from Request, whose callbacks note their names in calls;
 * TakeCalls and TakeAnalytics then return what has been gathered since they were last used.
 */
#include "engine/platform/preferences.h"
#include "framework/core/ads/abstract_ad_manager.h"
#include "framework/core/ads/ondrel_ads_simulator.h"
#include "framework/ui/panel_test.h"

namespace framework {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using RewardCase = OndrelAdsSimulationConfig::AdsRewardCase;

class AdsTest : public PanelTest {
 protected:
  void SetUp() override {
    PanelTest::SetUp();
    Boot();
    ads = Resolve<IAds>();
  }

  // The fields are filled by position, with the placement last. A failure is noted together with
  // its code, as in "error -1".
  RewardedVideoRequest Request() {
    const auto onError = [this](const std::string& code) { calls.push_back("error " + code); };
    return {Note("onClosed"), Note("onFinished"), Note("success"), {owner, onError}, "shop"};
  }
  // Events go into the same list as the callbacks of a request, so the tests can check the order
  // between the two.
  void NoteEvents(AdEvents& events) {
    events.EventRewardedVideoAdRequested.Add(owner, Note("requested"));
    events.EventRewardedVideoAdStarted.Add(owner, Note("started"));
    events.EventRewardedVideoAdRewarded.Add(owner, Note("rewarded"));
    events.EventRewardedVideoAdClosed.Add(owner, Note("closed"));
    events.EventRewardedVideoAdCanceled.Add(owner, Note("canceled"));
    events.EventRewardedVideoAdShowFailed.Add(owner, Note("failed"));
  }

  engine::Ref<IAds> ads;
};

TEST_F(AdsTest, TheSimulatorEndsVideosAsConfigured) {
  const auto simulator = engine::ProjectContext::Instance().GetContainer().Create<OndrelAdsSimulator>();
  NoteEvents(simulator->Events());
  // A watched video ends with success, after the closed event. One closed early still raises
  // rewarded, but calls onClosed and then raises canceled. The None case fails without raising any
  // event, not even requested.
  const std::pair<RewardCase, Lines> cases[] = {
      {RewardCase::RewardWatched, {"requested", "started", "rewarded", "closed", "success"}},
      {RewardCase::CloseReward, {"requested", "started", "rewarded", "onClosed", "closed", "canceled"}},
      {RewardCase::NoInternet, {"requested", "failed", "error -1"}},
      {RewardCase::None, {"error -1"}},
  };
  for (const auto& [rewardCase, expected] : cases) {
    Resolve<OndrelAdsSimulationConfig>()->RewardCase = rewardCase;
    simulator->TryShowRewardedVideo(Request());
    StepSeconds(0.4f);
    EXPECT_EQ(TakeCalls(), expected);
  }
}

TEST_F(AdsTest, TheProxyQuietlyRefusesDuringAVideoAndJustAfterIt) {
  // The first video is running when the second request is refused on the spot. By 0.6 seconds it
  // has succeeded, but the third request comes too soon after it and is refused too. At 1 second a
  // request is accepted again.
  ads->TryShowRewardedVideo(Request());
  ads->TryShowRewardedVideo(Request());
  StepSeconds(0.6f);
  ads->TryShowRewardedVideo(Request());
  EXPECT_THAT(TakeCalls(), ElementsAre("error -1", "success", "error -1"));

  StepSeconds(0.4f);
  ads->TryShowRewardedVideo(Request());
  StepSeconds(0.4f);
  EXPECT_THAT(TakeCalls(), ElementsAre("success"));
  // Neither refusal may leave analytics or a message to the player, unlike a video that is not
  // available.
  EXPECT_THAT(TakeAnalytics(), IsEmpty());
  EXPECT_THAT(Texts(), IsEmpty());
}

TEST_F(AdsTest, AVideoWhoseRequesterHasGoneDoesNotBlockTheNext) {
  engine::Node* screen = Spawn("{}");
  // The callback is tied to the screen and must not run once that node is destroyed. The proxy
  // still has to notice the end of the video, or it would go on refusing requests as if one were
  // playing.
  ads->TryShowRewardedVideo({.onFinishedSuccess = {screen, Note("too late")}});
  screen->Destroy();
  StepSeconds(1);
  ads->TryShowRewardedVideo(Request());
  StepSeconds(1);
  EXPECT_THAT(TakeCalls(), ElementsAre("success"));
}

TEST_F(AdsTest, ThePlayerIsToldWhenNoVideoIsAvailable) {
  Resolve<OndrelAdsSimulationConfig>()->RewardCase = RewardCase::NoInternet;
  ads->TryShowRewardedVideo(Request());
  StepSeconds(0.5f);
  EXPECT_THAT(TakeCalls(), ElementsAre("error -1"));
  EXPECT_THAT(TakeAnalytics(), ElementsAre("ad_rewarded_fail fail_reason=RewardedVideo is not ready placement=shop"));
  EXPECT_THAT(Texts(), ElementsAre("Error, try again"));
}

TEST(AnalyticsEventTest, ListsItsValuesInOrderAndRefusesANameTwice) {
  AnalyticsEvent event("abc");
  EXPECT_EQ(event.ToString(), "abc ()");
  // Parameters keep the order in which they were added, not that of the alphabet, and values are
  // written as strings. The chained calls change event itself, which is why adding x again below
  // throws.
  EXPECT_EQ(event.AddParameter("x", 1).AddParameter("a", "b").ToString(), R"(abc ("x": "1", "a": "b"))");
  EXPECT_THROW(event.AddParameter("x", 2), std::invalid_argument);
}

/// A network whose reports the test makes by hand.
class ScriptedNetwork final : public AbstractAdManager {
 public:
  using AbstractAdManager::BannerAdLoadedEvent;
  using AbstractAdManager::InterstitialAdClosedEvent;
  using AbstractAdManager::InterstitialAdLoadFailedEvent;
  using AbstractAdManager::InterstitialAdReadyEvent;
  using AbstractAdManager::RewardedVideoAdClosedEvent;
  using AbstractAdManager::RewardedVideoAdOpenedEvent;
  using AbstractAdManager::RewardedVideoAdRewardedEvent;
  using AbstractAdManager::RewardedVideoAdShowFailedEvent;

  void HideBanner() override {}

  // Answers for rewarded videos and interstitials alike.
  bool ready = true;
  int interstitialLoads = 0;
  // The order in which the manager asked for loading and showing a banner.
  std::vector<std::string> banner;

 private:
  void ShowBanner() override { banner.push_back("show"); }
  void LoadBanner() override { banner.push_back("load"); }
  void LoadInterstitial() override { ++interstitialLoads; }
  bool IsRewardedVideoReady() const override { return ready; }
  bool IsInterstitialReady() const override { return ready; }
  void OnInitialize() override {}
};

class AdManagerTest : public AdsTest {
 protected:
  // The config is bound before the network is resolved, so that the network works with these short
  // limits: 2 seconds between interstitials, 1 second before a reload and at most 2 reload
  // attempts. From here on ads and network are the same object, with no proxy in between.
  void SetUp() override {
    AdsTest::SetUp();
    engine::Container& container = engine::ProjectContext::Instance().GetContainer();
    const auto config = std::make_shared<AbstractAdConfig>();
    config->SetJsonToConfig("interstitial_timeout", "2");
    config->InterstitialReloadTimeoutSec = 1;
    config->IntersitialReloadMaxAttempts = 2;
    container.BindInstance(config);
    container.Bind<ScriptedNetwork>();
    network = container.Resolve<ScriptedNetwork>();
    ads = network;
  }

  engine::Ref<ScriptedNetwork> network;
};

TEST_F(AdManagerTest, AVideoPaysOnceItIsBothRewardedAndClosed) {
  struct Case {
    std::string reports;
    Lines callbacks;
    Lines analytics;
  };
  const std::string start = "ad_rewarded_start placement=shop";
  const std::string show = "ad_rewarded_show placement=shop";
  const std::string cancel = "ad_rewarded_cancel placement=shop";
  // The letters are the reports in order: r for rewarded, c for closed, f for a failed show.
  // Success comes with whichever of r and c arrives second. A close before the reward is already
  // reported as a cancel, and "cr" then adds a show. In "rcr" the repeated reward adds another
  // show to the analytics, but pays nothing more.
  for (const auto& [reports, callbacks, analytics] : {
           Case{"rc", {"onFinished", "onClosed", "success"}, {start, show}},
           Case{"c", {"onClosed"}, {start, cancel}},
           Case{"cr", {"onClosed", "onFinished", "success"}, {start, cancel, show}},
           Case{"rcr", {"onFinished", "onClosed", "success"}, {start, show, show}},
           Case{"f", {"error 509"}, {start, "ad_rewarded_fail fail_reason=509 placement=shop"}},
       }) {
    ads->TryShowRewardedVideo(Request());
    network->RewardedVideoAdOpenedEvent();
    for (const char report : reports) {
      if (report == 'r') network->RewardedVideoAdRewardedEvent();
      if (report == 'c') network->RewardedVideoAdClosedEvent();
      if (report == 'f') network->RewardedVideoAdShowFailedEvent("509");
    }
    EXPECT_EQ(TakeCalls(), callbacks) << reports;
    EXPECT_EQ(TakeAnalytics(), analytics) << reports;
  }
}

TEST_F(AdManagerTest, WithoutAnAdRequestsFailUnlessATesterSkipsThem) {
  network->ready = false;
  ads->TryShowRewardedVideo(Request());
  EXPECT_FALSE(ads->ShowInterstitial(""));
  EXPECT_THAT(TakeCalls(), ElementsAre("error -1"));
  EXPECT_THAT(TakeAnalytics(), ElementsAre("ad_rewarded_fail fail_reason=RewardedVideo is not ready placement=shop",
                                           "ad_interstitial_fail fail_reason=Interstitial is not ready"));

  // The network is still not ready here. Skipping a video succeeds and runs the callbacks without
  // an ad, while a skipped interstitial still returns false; neither leaves analytics.
  ads->SetSkipRewardedVideo(true);
  ads->SetSkipInterstitial(true);
  ads->TryShowRewardedVideo(Request());
  EXPECT_FALSE(ads->ShowInterstitial(""));
  EXPECT_THAT(TakeCalls(), ElementsAre("success", "onFinished", "onClosed"));
  EXPECT_THAT(TakeAnalytics(), IsEmpty());
}

TEST_F(AdManagerTest, InterstitialsPauseAfterEachOne) {
  EXPECT_TRUE(ads->ShowInterstitial("result"));
  network->InterstitialAdClosedEvent();
  EXPECT_THAT(TakeAnalytics(),
              ElementsAre("ad_interstitial_start placement=result", "ad_interstitial_show placement=result"));
  EXPECT_EQ(network->interstitialLoads, 1);

  // Clearing the timer restarts the 2 second pause. 3 seconds after the ad closed, just 1.5 have
  // passed since the clearing, so the show is refused. Another 0.6 makes 2.1 and it goes through.
  StepSeconds(1.5f);
  ads->ClearInterstitialTimer();
  StepSeconds(1.5f);
  EXPECT_FALSE(ads->ShowInterstitial("result"));
  EXPECT_THAT(log.TakeInfos(), Contains("Interstitial Cooldown"));
  StepSeconds(0.6f);
  EXPECT_TRUE(ads->ShowInterstitial("result"));
}

TEST_F(AdManagerTest, NoAdsKeepsInterstitialsAndBannersAway) {
  ads->DisplayBanner();
  network->BannerAdLoadedEvent();
  ads->DisplayBanner();
  // Set after the network was created, so the purchase must take effect on the next call without a
  // restart.
  engine::Global<engine::Preferences>().SetInt("no_ads", 1);
  ads->DisplayBanner();

  EXPECT_FALSE(ads->ShowInterstitial("result"));
  // The first display loads a banner, its loaded report shows it, and the second display loads
  // another. The third, made with no_ads set, adds nothing.
  EXPECT_THAT(network->banner, ElementsAre("load", "show", "load"));
  EXPECT_THAT(TakeAnalytics(), ElementsAre("ad_banner_show"));
}

TEST_F(AdManagerTest, ReloadsStopAtTheLimitUntilOneSucceeds) {
  // Both failures come before the delay of 1 second is over and together lead to a single reload,
  // so a round adds at most one load.
  const auto failTwiceAndWait = [&] {
    network->InterstitialAdLoadFailedEvent();
    network->InterstitialAdLoadFailedEvent();
    StepSeconds(1.1f);
    return network->interstitialLoads;
  };
  EXPECT_EQ(failTwiceAndWait(), 1);
  EXPECT_EQ(failTwiceAndWait(), 2);
  // The limit of 2 attempts has been reached, so this round loads nothing. The ready report below
  // clears the count and lets the next round reload again.
  EXPECT_EQ(failTwiceAndWait(), 2);
  network->InterstitialAdReadyEvent();
  EXPECT_EQ(failTwiceAndWait(), 3);
}

}  // namespace
}  // namespace framework
