/*
 * Checks the bridge between the game and its ads and statistics, along with the notices, the exit
 * dialog and the tester panel. Calls go to the instance of the running game, and their effect is
 * read from the ad and statistic lines put out, from the callback count and from the texts on
 * screen. TakeAds and TakeLines hand out what has gathered since they were last called, so a check
 * covers just the steps before it.
 */
#include "flow/distributor/native_ad_manger.h"

#include "engine/platform/preferences.h"
#include "engine/ui/input_field.h"
#include "gameplay/util/global_date.h"
#include "play/main_road.h"

namespace flow {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr char kNotWatched[] = "视频广告未观看完整！";

class NativeAdMangerTest : public testing_support::MainRoadTest {
 protected:
  void SetUp() override {
    options.language = "Chinese S";
    LaunchToMenu();
    bridge = NativeAdManger::Instance();
    // Throws away what the launch itself put out, so that the tests see just their own lines.
    TakeAds();
    TakeLines("statistic");
  }

  engine::Callback<> Count() {
    return {&owner, [this] { ++calls; }};
  }
  static engine::Preferences& Store() { return engine::Global<engine::Preferences>(); }

  engine::Ref<NativeAdManger> bridge;
  engine::Object owner;
  int calls = 0;
};

TEST_F(NativeAdMangerTest, AVideoRewardsOnceAndOnlyWhenWatchedThrough) {
  bridge->OpenAd(AdPosition::kShop, Count());
  // Ignored, as a video is already open: the two calls together bring one reward and one ad line.
  bridge->OpenAd(AdPosition::kShop, Count());
  StepSeconds(1.9);
  EXPECT_EQ(calls, 0);
  EXPECT_FALSE(CanPress("playButton"));
  StepSeconds(3);
  EXPECT_EQ(calls, 1);
  EXPECT_THAT(TakeLines("statistic"), ElementsAre("ad_video_ready ad_pos=shop_mfzs"));

  bridge->OpenAd(AdPosition::kShop, Count());
  Press("closeAdButton");
  Step(3);
  EXPECT_THAT(Texts(), Contains(kNotWatched));

  Do("ads unready");
  bridge->OpenAd(AdPosition::kShop, Count());
  Step();
  EXPECT_THAT(Texts(), Contains("视频广告未加载完成，请稍后再试！"));
  StepSeconds(3);
  EXPECT_EQ(calls, 1);
  EXPECT_THAT(TakeAds(), ElementsAre("+shop_mfzs", "+shop_mfzs"));
}

TEST_F(NativeAdMangerTest, AnInterstitialNeverHoldsUpItsCaller) {
  bridge->OpenPlaqueAd(AdPosition::kLevelWin, Count(), true);
  EXPECT_EQ(calls, 1);
  EXPECT_THAT(TakeAds(), IsEmpty());

  // With too little progress the callback came at once and no ad was shown. A skipped ad still
  // calls back, only a few frames later.
  Store().SetInt("PassRoomIndex", 50);
  Do("ads skipped");
  bridge->OpenPlaqueAd(AdPosition::kLevelWin, Count(), true);
  EXPECT_EQ(calls, 1);
  Step(3);
  EXPECT_EQ(calls, 2);
  EXPECT_THAT(TakeAds(), ElementsAre("+level_win"));
  EXPECT_THAT(Texts(), Contains(kNotWatched));
}

TEST_F(NativeAdMangerTest, ThePushViewReopensWhenEveryCloseHasHadItsOpen) {
  bridge->ClosePushView();
  bridge->ClosePushView();
  bridge->OpenPushView();
  EXPECT_THAT(TakeAds(), ElementsAre("-mini_video"));
  // Two closes were counted and one open has answered; this one makes up for the second and shows
  // the view again. The open after it has nothing to make up for and shows it once more.
  bridge->OpenPushView();
  bridge->OpenPushView();
  bridge->ClosePushView();
  EXPECT_THAT(TakeAds(), ElementsAre("+mini_video", "+mini_video", "-mini_video"));
}

TEST_F(NativeAdMangerTest, TheNativeAdCanBeLiftedAndClearedOnlyWhileOpen) {
  bridge->OpenNoYsView();
  bridge->ClearNativeAd();
  bridge->OpenNativeAd();
  EXPECT_THAT(TakeAds(), IsEmpty());
  // The native ad opens on the next frame, not within the call.
  Step();
  bridge->OpenNoYsView();
  bridge->CloseNoYsView();
  bridge->ClearNativeAd();
  EXPECT_THAT(TakeAds(), ElementsAre("+load_msg", "-banner", "-load_msg", "+load_msg", "-load_msg", "+banner"));
  EXPECT_THAT(bridge->GetNativeAdPosAndSize(), testing::FieldsAre(486, 272, 27, 524));
}

TEST_F(NativeAdMangerTest, TheFunnelReportsEachLevelOnceForEachOutcomeAcrossRestarts) {
  bridge->LevelFailStat(3);
  bridge->LevelFailStat(3);
  bridge->LevelSueccessStat(3);
  bridge->LevelSueccessStat(4);
  bridge->LevelEnterStat(5);
  EXPECT_THAT(TakeLines("statistic"), ElementsAre("level_fail level=L_3", "level_finish level=L_3",
                                                  "level_finish level=L_4", "level_start level=L_5"));
  LaunchToMenu();
  bridge = NativeAdManger::Instance();
  // Level 4 was finished before the restart, so its failure is no longer reported; the other two
  // calls repeat lines already sent.
  bridge->LevelFailStat(4);
  bridge->LevelSueccessStat(4);
  bridge->LevelEnterStat(5);
  EXPECT_THAT(TakeLines("statistic"), ElementsAre("app_loading_show", "app_home_show"));
  EXPECT_TRUE(bridge->LevelIsCompLetion(4));
  EXPECT_FALSE(bridge->LevelIsCompLetion(5));
}

TEST_F(NativeAdMangerTest, NoticesStackButDoNotStutter) {
  for (const char* text : {"A", "A", "B"}) bridge->PopTip(text);
  StepSeconds(0.4);
  // By now 0.4 seconds have passed and the same text is accepted again, whereas the second A came
  // at once and was dropped.
  bridge->PopTip("B");
  Step();
  EXPECT_THAT(Texts(), testing::AllOf(Contains("A").Times(1), Contains("B").Times(2)));
  engine::Time::SetScale(0);
  StepSeconds(1.7);
  EXPECT_THAT(Texts(), Contains("B").Times(0));
}

TEST_F(NativeAdMangerTest, TheExitDialogDoesNotRestoreThePauseOfAnAdThatHasEnded) {
  engine::Time::SetScale(0);
  Do("back");
  Until("closeExitButton");
  // The ad ends while the dialog is open. Restoring the 0 found when the dialog opened would stop
  // time again.
  engine::Time::SetScale(1);
  Press("closeExitButton");
  EXPECT_EQ(engine::Time::Scale(), 1);
}

TEST_F(NativeAdMangerTest, TheTesterPanelWantsALevelNumberAndCanEraseTheSave) {
  const auto type = [&](const std::string& text) {
    bridge->GetNode()->Find("GM/level")->Get<engine::InputField>()->SetText(text);
    Press("skipLevelButton");
    Step();
  };
  bridge->OpenGM();
  StepSeconds(0.3);
  for (const char* bad : {"0", "two", "1.5", ""}) {
    type(bad);
    EXPECT_THAT(Texts(), Contains("输入关卡数需要大于1")) << bad;
    // Lets the notice fade, since otherwise the next bad entry could pass on the text of the last
    // one.
    StepSeconds(2);
  }
  type("2");
  EXPECT_TRUE(gameplay::GlobalDate::Get().noAd);
  EXPECT_THAT(TakeAds(), ElementsAre("-mini_video", "-load_msg", "+banner", "+mini_video"));

  bridge->LevelEnterStat(1);
  bridge->OpenGM();
  StepSeconds(0.3);
  Press("cleanUpButton");
  EXPECT_FALSE(Store().HasKey("levelEnter"));
  EXPECT_TRUE(CanPress("playButton"));
}

}  // namespace
}  // namespace flow
