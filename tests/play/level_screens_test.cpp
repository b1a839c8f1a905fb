/*
 * Checks the screens around a level of the main road: the congratulation after a room, the win
 * with its wheel, the defeat and the interstitials. Most tests write a short level before the
 * launch, then clear rooms with the bot or let the player lose. Buttons are often tapped twice, or
 * followed by a tap on a rival button, to show that a screen pays and answers once. The
 * parameterised suites repeat this for both defeat types and for two channels.
 */
#include "flow/screens/tracker/progress_tracker_item.h"
#include "flow/screens/tracker/progress_tracker_panel.h"
#include "framework/ui/ui_manager.h"
#include "play/level_road.h"

namespace {

using namespace testing;
using namespace testing_support;
using Marker = flow::EProgressTrackerItemState;

class LevelScreensTest : public LevelRoadTest {
 protected:
  void StartShortLevel() {
    UseShortLevel();
    LaunchToMenu();
    StartLevel();
  }
  void GoToSecondRoom() {
    ClearRoom();
    Press("btnOk");
  }

  static std::vector<Marker> Markers() {
    std::vector<Marker> states;
    engine::Node* tracker = Service<framework::UIManager>().TryGetPanel<flow::ProgressTrackerPanel>()->GetNode();
    for (const auto* item : tracker->GetAllInChildren<flow::ProgressTrackerItem>()) states.push_back(item->State());
    return states;
  }
  /// The gated interstitials opened since ads were last taken.
  Lines TakeInterstitials() {
    // Takes all ads and drops the other kinds, so a second call reports only what has opened in
    // between.
    Lines ads = TakeAds();
    std::erase_if(ads,
                  [](const std::string& ad) { return ad != "+game_win" && ad != "+level_win" && ad != "+level_fail"; });
    return ads;
  }
};

TEST_F(LevelScreensTest, ANewPlayerIsPaidForEachRoomAndTheWinAndFindsItAllAfterARestart) {
  LaunchToMenu();
  StartLevel();
  for (int room = 1; room <= 2; ++room) {
    ClearRoom();
    // The room is paid by the button and not by being cleared: before the tap the first room shows
    // 0, after it 100, however often it is tapped.
    EXPECT_EQ(Coins(), 100 * (room - 1));
    DoubleTap("btnOk");
    EXPECT_EQ(Coins(), 100 * room);
    EXPECT_TRUE(StepUntil([&] { return Look("paused") == false; }, 1));
  }
  Win();
  EXPECT_THAT(Texts(), IsSupersetOf({"Level 1 complete!", "Claim 500", "200"}));
  EXPECT_THAT(Markers(), ElementsAre(Marker::Previous, Marker::Previous, Marker::Previous));

  DoubleTap("claimButton");
  session->Tap(PixelOf("adsButton"));
  ReachMenu();
  // Two rooms at 100 and a claim of 500 make 700. The second tap and the one on the video button
  // add nothing.
  EXPECT_THAT(Texts(), IsSupersetOf({"Level 2", "700"}));
  EXPECT_EQ(Markers().at(0), Marker::Current);

  LaunchToMenu();
  EXPECT_THAT(Texts(), IsSupersetOf({"Level 2", "700"}));
}

TEST_F(LevelScreensTest, TheCountOfRoomsPassedStopsAtTheMostItCanHold) {
  // The saved count already stands at the largest 32-bit integer, so one more room must leave it
  // there instead of overflowing.
  WriteFile(options.preferences, R"({"PassRoomIndex": 2147483647})");
  StartShortLevel();
  ClearRoom();
  Quit();
  EXPECT_EQ(Json::parse(ReadFile(options.preferences))["PassRoomIndex"], 2147483647);
}

TEST_F(LevelScreensTest, ACongratulationLeftOpenEndsItsPauseAndIsPaidByTheNextHud) {
  StartShortLevel();
  ClearRoom();
  Press("restartButton");
  ReachMenu();
  EXPECT_EQ(Look("paused"), false);
  EXPECT_EQ(Coins(), 0);

  for (int attempt = 0; attempt < 2; ++attempt) {
    ReachMenu();
    StartLevel();
    // The first start pays the 100 that was left open. The second still shows 100, so the debt is
    // settled once.
    EXPECT_EQ(Coins(), 100);
    EXPECT_EQ(Room(), 1);
    DoubleTap("restartButton");
  }
}

TEST_F(LevelScreensTest, TheWheelPaysWhatItShowedForAWatchedVideoAndNothingForASkippedOne) {
  StartShortLevel();
  Win();
  const double before = Coins();
  std::set<std::string> offers;
  StepUntil(
      [&] {
        for (const char* offer : {"1000", "1500", "2500"}) {
          if (Shows(offer)) offers.insert(offer);
        }
        // Never satisfied on purpose, so that the full six seconds are watched and each offer has
        // its turn.
        return false;
      },
      6);
  EXPECT_THAT(offers, SizeIs(3));

  // Waits for the offer to go and come back, so that the press falls at the start of its turn and
  // not at its end.
  ASSERT_TRUE(StepUntil([&] { return !Shows("2500"); }, 6) && StepUntil([&] { return Shows("2500"); }, 6));
  Do("ads skipped");
  Press("adsButton");
  StepSeconds(4);
  EXPECT_EQ(Coins(), before);
  EXPECT_TRUE(Shows("2500")) << "the wheel stays where it was stopped";

  Do("ads watched");
  const engine::Vec2 claim = PixelOf("claimButton");
  DoubleTap("adsButton");
  session->Tap(claim);
  ReachMenu();
  EXPECT_EQ(Coins(), before + 2500);
}

TEST_F(LevelScreensTest, WithoutAVideoOnlyThePlainChoicesAreOffered) {
  StartShortLevel();
  Do("ads unready");
  Overheat();
  EXPECT_FALSE(CanPress("reviveButton"));
  Press("noThanksButton");
  ReachMenu();
  StartLevel();
  Win();
  EXPECT_FALSE(CanPress("adsButton"));
}

class DefeatTest : public LevelScreensTest, public WithParamInterface<int> {
 protected:
  // Runs before the test body, so the value is in place when the test launches the game.
  void SetUp() override { options.remote.emplace_back("defeat_type", std::to_string(GetParam())); }
  static bool ResetsRooms() { return GetParam() == 1; }
};

TEST_P(DefeatTest, AWatchedVideoRevivesOnceInTheSameRoomAndTheLevelCanBeWon) {
  StartShortLevel();
  Overheat();
  EXPECT_TRUE(Shows("Overheated!"));
  EXPECT_THAT(Look("panels"), Contains(ResetsRooms() ? "DefeatPanel_B" : "DefeatPanel_A"));
  Press("reviveButton");
  Until("GamePanel");

  GoToSecondRoom();
  // Nobody plays in the second room, so its enemy gets to strike.
  AwaitDefeat();
  EXPECT_TRUE(Shows("Knocked out!"));
  EXPECT_THAT(Markers(), ElementsAre(Marker::Previous, Marker::FailRed, Marker::Next));
  Do("ads skipped");
  Press("reviveButton");
  StepSeconds(3);
  EXPECT_FALSE(IsPlaying());

  Do("ads watched");
  const engine::Vec2 giveUp = PixelOf("noThanksButton");
  DoubleTap("reviveButton");
  session->Tap(giveUp);
  Until("GamePanel");
  Step(2);
  EXPECT_THAT(Markers(), ElementsAre(Marker::Previous, Marker::Current, Marker::Next));
  // The start and the two revivals.
  EXPECT_EQ(Service<framework::User>().Data().AttemptsCount, 3);
  Win();
  EXPECT_EQ(Coins(), 200);
  // A defeat that ends in a revival is not reported as a failed level.
  EXPECT_THAT(TakeOutputNames("analytics"), Not(Contains("game_fail_level")));
}

TEST_P(DefeatTest, GivingUpKeepsOrLosesTheRoomsAndNoRoomPaysTwice) {
  StartShortLevel();
  GoToSecondRoom();
  AwaitDefeat();
  DoubleTap("noThanksButton");
  ReachMenu();
  EXPECT_THAT(TakeOutputNames("analytics"), Contains("game_fail_level").Times(1));
  EXPECT_EQ(Markers().at(0), ResetsRooms() ? Marker::Current : Marker::Previous);

  StartLevel();
  EXPECT_EQ(Room(), ResetsRooms() ? 0 : 1);
  Win();
  // Both types come to 200. If the rooms are lost, the first is cleared again but not paid again;
  // if they are kept, only the second is still to be paid.
  EXPECT_EQ(Coins(), 200);
}

INSTANTIATE_TEST_SUITE_P(DefeatTypes, DefeatTest, Values(0, 1));

class ChannelTest : public LevelScreensTest, public WithParamInterface<std::string> {
 protected:
  /// The screen's interstitial comes once: with the screen on one channel, and with its button on the others.
  void ExpectInterstitial(const std::string& ad, const std::string& button) {
    const bool early = GetParam() == "oppo";
    Until(button);
    // An early channel has shown its ad by the time the button is there, and the button adds none.
    // On the other it is the reverse, and the double tap still opens just one.
    EXPECT_EQ(TakeInterstitials(), early ? Lines{ad} : Lines{});
    EXPECT_EQ(CanPress("moreGameButton"), early && button != "btnOk");
    DoubleTap(button);
    EXPECT_EQ(TakeInterstitials(), early ? Lines{} : Lines{ad});
  }
};

TEST_P(ChannelTest, EachScreenOpensItsInterstitialOnceAtItsChannelsMoment) {
  options.channel = GetParam();
  // Written before the launch, so that the game starts from this saved count.
  WriteFile(options.preferences, R"({"PassRoomIndex": 100})");
  StartShortLevel();
  ClearRoom();
  ExpectInterstitial("+game_win", "btnOk");
  AwaitDefeat();
  ExpectInterstitial("+level_fail", "noThanksButton");
  ReachMenu();
  StartLevel();
  ClearRoom();
  ExpectInterstitial("+game_win", "btnOk");
  Win();
  ExpectInterstitial("+level_win", "claimButton");
  ReachMenu();
}

INSTANTIATE_TEST_SUITE_P(Channels, ChannelTest, Values("oppo", "vivo"));

}  // namespace
