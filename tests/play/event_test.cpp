/*
 * Plays the level event inside the whole game by touch and checks the screens, the saved progress
 * and the analytics that follow. The Open helpers build on one another, from teaser to map to
 * arena to shop, and begin with a launch, so a test calls one of them and carries on from there.
 * Fight, Shop and WinArena then steer by the state and panels that Look reports. Service and the
 * helpers built on it read the running game, so they need a launch first. Taking analytics empties
 * them, which makes the order of those calls part of a test.
 */
#include <algorithm>
#include <set>

#include "engine/inject/container.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "event/scheduling/event_show_controller.h"
#include "event/scheduling/level_event_data.h"
#include "event/ui/hud/coins_widget.h"
#include "event/ui/hud/player_health_widget.h"
#include "event/ui/map/event_map_item.h"
#include "event/ui/menu/cutscene_preview.h"
#include "event/ui/tracker/event_progress_tracker_item.h"
#include "framework/storage/user.h"
#include "framework/ui/ui_manager.h"
#include "gameplay/signals/game_signals.h"
#include "gameplay/skins/skin_data.h"
#include "gameplay/util/ui_panels.h"
#include "play/play_test.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::UnorderedElementsAre;
using testing_support::Json;
using Mark = flow::EProgressTrackerItemState;
namespace UIPanels = gameplay::UIPanels;

constexpr char kMenu[] = "CustomMenuState";
constexpr char kPlaying[] = "EventSublevelStartState";
/// Longer than a run of the event.
constexpr char kWaitForTimeOff[] = "wait 20000";

/// The level event in the whole game, with the content it ships with.
class EventPlay : public testing_support::PlayTest {
 protected:
  template <class T>
  static T& Service() {
    // Looked up anew at each call, so that after a second Launch it gives the service of the new
    // game. The scene has to be loaded by then.
    return *engine::Scenes::Find("GameScene")->GetContainer().Resolve<T>();
  }
  static const event::LevelEventDataModel& Progress() { return Service<event::LevelEventData>().Data(); }
  static double Coins() { return Service<framework::User>().CoinsCount(); }

  template <class T>
  static std::vector<T*> PartsOf(std::string_view panelId) {
    engine::Node* panel = Service<framework::UIManager>().TryGetPanel(panelId)->GetNode();
    // Inactive parts are included, so a count of labels covers the idle ones whether or not they
    // are hidden.
    return panel->GetAllInChildren<T>(engine::Inactive::Include);
  }
  static std::vector<Mark> Marks() {
    std::vector<Mark> marks;
    for (const auto* item : PartsOf<event::EventProgressTrackerItem>(UIPanels::EventProgressTrackerPanel)) {
      marks.push_back(item->State());
    }
    return marks;
  }
  /// The look that each node of the map wears, from the bottom up.
  static std::vector<std::string> MapNodes() {
    std::vector<std::string> looks;
    for (const auto* item : PartsOf<event::EventMapItem>(UIPanels::EventMapPanel)) {
      // A node adds one entry per active state child, for example "done" for an active
      // "doneState". A node with two looks at once, or with none, shifts the list and breaks an
      // exact match.
      for (const std::string look : {"done", "current", "locked", "gift"}) {
        if (item->GetNode()->Find(look + "State")->IsActive()) looks.push_back(look);
      }
    }
    return looks;
  }

  std::vector<std::string> Panels() const { return Look("panels"); }
  bool Shows(const std::string& panel) const { return std::ranges::count(Panels(), panel) > 0; }
  // Several buttons can share a name, such as the cards of the shop, so this gives a list, which
  // is empty when there is no such button. The pixels hold for the moment of the call; some tests
  // keep one on purpose, to tap there after the screen has begun to change.
  std::vector<engine::Vec2> Buttons(const std::string& name) const {
    std::vector<engine::Vec2> pixels;
    for (const Json& button : Look("buttons")) {
      if (button["name"] == name) pixels.emplace_back(button["x"].get<int>(), button["y"].get<int>());
    }
    return pixels;
  }
  std::vector<Json> TakeAnalytics(const std::string& name) {
    std::vector<Json> values;
    // This takes the analytics of all names and drops those that do not match. Asking for a second
    // name straight afterwards finds nothing, so a test that needs two names from one stretch has
    // to read TakeOutputs itself.
    for (const Json& sent : TakeOutputs("analytics")) {
      if (sent["name"] == name) values.push_back(sent["values"]);
    }
    return values;
  }

  /// A new save, on which the event comes without the usual wait.
  void OpenTeaser() {
    options.remote.emplace_back("event_show_data", R"([{"session_increase_number": 1, "session_available_delay": 1}])");
    Launch();
    Until("EventPreviewPanel");
  }
  void OpenMap() {
    OpenTeaser();
    // The panel is part of the path because the map has a startButton of its own.
    Press("EventPreviewPanel/startButton");
    Until("EventMapPanel");
  }
  void StartArena() {
    Press("EventMapPanel/startButton");
    Until("EventGamePanel");
  }
  void OpenArena() {
    OpenMap();
    StartArena();
  }

  /// Until a shop opens or the level ends. The bot, which would close the shop, only gets a second at a time: that is
  /// less than the pause after a wave.
  void Fight() {
    // The cap on turns ends a fight that gets nowhere, and the caller's next wait or check then
    // fails instead of the test hanging. Outside the playing state the loop ends at once, so
    // calling this after a defeat or a win does no harm.
    for (int turn = 0; turn < 4000 && Look("state") == kPlaying && !Shows("AbilityShopPanel"); ++turn) {
      const Json targets = Look("targets");
      const bool busy = std::ranges::any_of(targets, [](const Json& target) { return target["awaited"] == true; });
      // Something in the claw counts as work for the bot even when no target is awaited. Otherwise
      // the game just runs on a little without touches, which leaves a shop that is about to open
      // alone.
      Do(busy || Look("player")["holding"] == true ? "bot 1" : "step 3");
    }
  }
  void WatchVideo(const std::string& button) {
    Press(button);
    StepSeconds(3);
  }
  /// Takes the card that goes for a video, and whatever else the coins are enough for.
  void Shop() {
    WatchVideo("AbilityShopPanel/adsButton");
    // The places are read once, after the video, so the card just taken is not among them. Each
    // remaining card gets one tap, whether or not the coins are enough.
    for (const engine::Vec2& card : Buttons("buyButton")) session->Tap(card);
    StepSeconds(0.5);
    // A shop that has sold out closes by itself, so the close button is pressed only if the panel
    // is still there.
    if (Shows("AbilityShopPanel")) Press("closeBtn");
    StepSeconds(0.5);
  }
  /// Also checks the win panel's heading, when one is given.
  void WinArena(const std::string& heading = "") {
    // Each round ends in a defeat, a shop or the win. A defeat is answered with a revival and a
    // shop with purchases, and the next round fights on; the cap keeps a level that cannot be won
    // from looping for ever.
    for (int round = 0; round < 20 && Look("state") != "EventLevelCompleteState"; ++round) {
      Fight();
      if (Look("state") == "EventLevelFailState") WatchVideo("reviveButton");
      if (Shows("AbilityShopPanel")) Shop();
    }
    Until("EventWinPanel");
    EXPECT_THAT(Marks(), testing::Each(Mark::Previous));
    StepSeconds(0.5);
    if (!heading.empty()) EXPECT_THAT(Texts(), Contains(heading));
    Press("claimButton");
  }
  void OpenShop() {
    OpenArena();
    Fight();
    Until("AbilityShopPanel");
  }

  void ExpectCleanMenu() {
    Until(kMenu);
    // Gives closing panels time to go and late ones time to appear, since the list below has to
    // match exactly.
    StepSeconds(2);
    EXPECT_THAT(Panels(), UnorderedElementsAre("MenuPanel", "SettingsPanel", "CoinsPanel", "ProgressTrackerPanel"));
    EXPECT_EQ(engine::Scenes::All().size(), 2u) << "the game scene and the menu's level";
    EXPECT_EQ(Look("timeScale"), 1);
  }
  // Proves that the event left nothing behind that disturbs a normal level. It ends on the
  // completed level and not in the menu, so it comes after the steps that need the menu.
  void ExpectMainGameWorks() {
    ExpectCleanMenu();
    Press("playButton");
    Until("CustomSubLevelStartState");
    EXPECT_EQ(Do("bot 240")["state"], "CustomLevelCompleteState");
  }
  void DismissTimeOff() {
    Until("EventEndPanel");
    EXPECT_THAT(Texts(), Contains("Time's up!"));
    Press("okButtonWidget");
    StepSeconds(2);
    EXPECT_THAT(Buttons("eventButton"), IsEmpty());
  }
};

TEST_F(EventPlay, ANewPlayerIsOfferedTheEventAndWinsItsSkins) {
  Launch();
  Until("MenuPanel");
  EXPECT_THAT(Buttons("eventButton"), IsEmpty());
  // No remote value is set here, so the event comes after its usual wait, which needs a longer
  // limit than the other panels do.
  Until("EventPreviewPanel", 200);
  Press("EventPreviewPanel/startButton");

  for (int level = 1; level <= 3; ++level) {
    StartArena();
    WinArena();
    Until("EventMapPanel");
    // The saved level counts the wins: it is 1 after the first arena and 3 after the last, until
    // the reward is claimed.
    EXPECT_EQ(Progress().CurrentLevel, level);
    EXPECT_THAT(TakeAnalytics("game_upgrade_item"), Contains(testing::Truly([](const Json& purchase) {
                  return purchase["is_rewarded"] == false && purchase["coins_minus"] > 0;
                })));
  }
  EXPECT_THAT(Buttons("startButton"), IsEmpty());
  Until("EventRewardSkinPanel");
  Press("claimButton");
  ExpectMainGameWorks();

  // Claiming the reward starts the count again at 0, while the claimed set stays recorded and both
  // of its skins are put on.
  EXPECT_EQ(Progress().CurrentLevel, 0);
  EXPECT_THAT(Progress().ClaimedRewards, ElementsAre("storm_set"));
  EXPECT_EQ(Service<gameplay::SkinData>().EquippedId(gameplay::ESkinType::Drill), "drill_storm");
  EXPECT_EQ(Service<gameplay::SkinData>().EquippedId(gameplay::ESkinType::Grapple), "grapple_storm");
}

TEST_F(EventPlay, ARevivedPlayerGoesOnToWin) {
  OpenArena();
  EXPECT_THAT(Texts(), Contains("Wave 1"));
  // Nobody touches the screen, so the enemies win.
  Until("EventDefeatPanel", 240);
  EXPECT_THAT(TakeAnalytics("bonus_fail_level"),
              ElementsAre(Json{{"attempts_count", 1}, {"bonus_level_number", 1}, {"step_number", 1}}));

  EXPECT_EQ(Marks().at(0), Mark::FailRed);
  WatchVideo("reviveButton");
  EXPECT_EQ(Look("state"), kPlaying);
  EXPECT_EQ(Marks().at(0), Mark::Current);
  WinArena();
  const std::vector<Json> wins = TakeAnalytics("bonus_complete_level");
  ASSERT_EQ(wins.size(), 1u);
  EXPECT_EQ(wins[0]["bonus_level_number"], 1);
  // The revival makes a second attempt, and WinArena may revive the player again, so the exact
  // number is open.
  EXPECT_GE(wins[0]["attempts_count"], 2);

  Press("backButton");
  ExpectMainGameWorks();
}

TEST_F(EventPlay, GivingUpLeadsToTheMenuFromWhichTheArenaStartsAfresh) {
  OpenArena();
  Until("EventDefeatPanel", 240);
  Press("noThanksButton");
  ExpectCleanMenu();

  Press("eventButton");
  StartArena();
  EXPECT_EQ(Look("player")["alive"], true);
  Until("EventDefeatPanel", 240);
  Press("noThanksButton");
  ExpectMainGameWorks();
}

TEST_F(EventPlay, TheHudLeadsOutWhileTheShopIsOpen) {
  OpenShop();
  EXPECT_THAT(Marks(), ElementsAre(Mark::Previous, Mark::Previous, Mark::Current, Mark::Next, Mark::Next, Mark::Next));
  Press("restartButton");
  ExpectMainGameWorks();
}

TEST_F(EventPlay, TimeRunsOutOnTheTeaser) {
  OpenTeaser();
  EXPECT_THAT(Texts(), Contains("NEW"));
  // Taken while the preview exists and tested again after the event has ended: the same reference
  // turning false shows that the preview was destroyed and not merely hidden.
  const engine::Ref cutscene = engine::Scenes::Get<event::CutscenePreview>();
  EXPECT_TRUE(cutscene);
  Do(kWaitForTimeOff);
  DismissTimeOff();
  EXPECT_FALSE(cutscene);
  ExpectMainGameWorks();
}

TEST_F(EventPlay, TimeRunsOutOnTheMap) {
  OpenMap();
  Do(kWaitForTimeOff);
  DismissTimeOff();
  ExpectMainGameWorks();
}

TEST_F(EventPlay, TimeRunsOutWhileTheCoverClosesOverTheMap) {
  OpenMap();
  Until("startButton");
  session->Tap(Buttons("startButton").at(0));
  // The time runs out straight after the tap, before the arena has started. The start is then
  // dropped: the game is back in the menu, and the end panel follows there.
  Do(kWaitForTimeOff);
  StepSeconds(3);
  EXPECT_EQ(Look("state"), kMenu);
  DismissTimeOff();
  ExpectCleanMenu();
}

TEST_F(EventPlay, TimeRunsOutInALevelWhichIsStillPlayedToItsEndUnderItsOwnNumber) {
  OpenArena();
  WinArena();
  StartArena();
  Do(kWaitForTimeOff);
  // Drops what the first arena sent, so that the loop below meets only events of the second.
  TakeOutputs("analytics");
  WinArena("Arena 2 won!");
  int won = 0;
  int steps = 0;
  for (const Json& sent : TakeOutputs("analytics")) {
    // Both names are picked from one taking, since a second one would come back empty.
    if (sent["name"] != "bonus_complete_level" && sent["name"] != "bonus_complete_step") continue;
    (sent["name"] == "bonus_complete_level" ? won : steps) += 1;
    EXPECT_EQ(sent["values"]["bonus_level_number"], 2) << sent.dump();
  }
  EXPECT_EQ(won, 1);
  // Without this the check of the level number could pass by having had no steps to look at.
  EXPECT_GT(steps, 0);
  DismissTimeOff();
  ExpectMainGameWorks();
}

TEST_F(EventPlay, ARestartInMidLevelKeepsTheLevelsThatWereWon) {
  OpenArena();
  WinArena();
  StartArena();
  StepSeconds(2);

  // Launches again on the same save in the middle of the second arena: the first win has to
  // survive, and the arena begins again at step 1.
  Launch();
  ExpectCleanMenu();
  EXPECT_THAT(Texts(), Not(Contains("NEW"))) << "the badge is for the first sight of the button";
  Press("eventButton");
  Until("EventMapPanel");
  EXPECT_THAT(MapNodes(), ElementsAre("done", "current", "locked", "gift"));
  StartArena();
  EXPECT_THAT(TakeAnalytics("bonus_start_level"), ElementsAre(Json{{"bonus_level_number", 2}, {"step_number", 1}}));
  Press("restartButton");
  ExpectMainGameWorks();
}

TEST_F(EventPlay, WithoutARewardTheLastWinEndsInTheEndPanel) {
  OpenMap();
  Press("backButton");
  ExpectCleanMenu();
  // Sets up by hand what three wins would leave for a player who already owns the set. It is done
  // in the menu, so that the map finds it when it opens.
  Service<event::LevelEventData>().ClaimReward("storm_set");
  Service<event::LevelEventData>().SetLevel(3);

  Press("eventButton");
  Until("EventEndPanel");
  EXPECT_THAT(Texts(), Contains("Champion!"));
  EXPECT_EQ(Progress().CurrentLevel, 0);
  Press("okButtonWidget");
  ExpectCleanMenu();
}

TEST_F(EventPlay, ASecondRequestDuringTheFoldIsIgnored) {
  OpenMap();
  Until("startButton");
  // Read before the first tap, because that tap sets off the fold during which the second one has
  // to land.
  const engine::Vec2 back = Buttons("backButton").at(0);
  session->finger.Down(Buttons("startButton").at(0));
  session->finger.Up();
  session->Tap(back);
  StepSeconds(3);
  EXPECT_EQ(Look("state"), kPlaying);
  EXPECT_EQ(TakeAnalytics("bonus_start_level").size(), 1u);
}

TEST_F(EventPlay, TheSkinShopOpenedJustBeforeTheFoldDoesNotStayBehind) {
  OpenMap();
  Press("backButton");
  ExpectCleanMenu();
  const engine::Vec2 shop = Buttons("shopButton").at(0);
  Press("eventButton");
  session->Tap(shop);
  Press("EventMapPanel/backButton");
  // Shows that the tap did open the shop; had it missed, the clean menu below would prove nothing.
  EXPECT_EQ(TakeAnalytics("game_open_shop").size(), 1u);
  ExpectCleanMenu();
}

TEST_F(EventPlay, AnEventThatStartsJustAfterPlayWasPressedKeepsItsTeaserOffTheLevel) {
  Launch();
  ExpectCleanMenu();
  Press("playButton");
  Service<event::EventShowController>().ForceStartEvent();
  StepSeconds(2);
  EXPECT_THAT(Panels(), UnorderedElementsAre("GamePanel", "CoinsPanel", "ProgressTrackerPanel"));
}

TEST_F(EventPlay, TheShopSellsOnlyWhatIsPaidForAndClosesWhenSoldOut) {
  OpenShop();
  EXPECT_GT(Coins(), 0) << "kills pay";
  Service<framework::User>().SetCoinsCount(0);
  Press("buyButton");
  Step(5);
  EXPECT_THAT(Texts(), Contains("Not enough coins"));
  // A skipped video gives neither the card nor the gift, so no sale is sent and the coins stay at
  // 0.
  Do("ads skipped");
  WatchVideo("adsButton");
  WatchVideo("rewardBtn");
  EXPECT_THAT(TakeAnalytics("game_upgrade_item"), IsEmpty());
  EXPECT_EQ(Coins(), 0);

  Do("ads watched");
  EXPECT_THAT(Texts(), Contains("+300")) << "the gift says what it pays";
  for (int gift = 0; gift < 3; ++gift) WatchVideo("rewardBtn");
  // Three gifts of 300 each.
  EXPECT_EQ(Coins(), 900);
  WatchVideo("adsButton");
  StepSeconds(0.5);
  for (const engine::CanvasGroup* face : PartsOf<engine::CanvasGroup>(UIPanels::AbilityShopPanel)) {
    if (face->GetNode()->name == "Face") EXPECT_EQ(face->alpha, 1) << "a sold card stays solid";
  }
  Press("buyButton");
  Press("buyButton");
  const std::vector<Json> sold = TakeAnalytics("game_upgrade_item");
  ASSERT_EQ(sold.size(), 3u);
  EXPECT_EQ(sold[0]["is_rewarded"], true);
  EXPECT_EQ(sold[0]["coins_minus"], 0);
  // The first card went for a video and cost nothing, so only the prices of the other two come off
  // the 900.
  EXPECT_EQ(Coins(), 900 - sold[1]["coins_minus"].get<int>() - sold[2]["coins_minus"].get<int>());
  // Three different ids mean that no ability was sold twice. The extra parentheses keep the macro
  // from splitting its argument at the commas inside the braces.
  EXPECT_EQ((std::set{sold[0]["item_id"], sold[1]["item_id"], sold[2]["item_id"]}.size()), 3u);

  StepSeconds(2);
  EXPECT_FALSE(Shows("AbilityShopPanel"));
  // The sales were taken just before, which emptied the analytics, so this event was sent after
  // the last purchase: the step counts as complete once the shop is done.
  EXPECT_THAT(TakeAnalytics("bonus_complete_step"), testing::SizeIs(1));
}

TEST_F(EventPlay, SpareCardsAreHiddenAndTheShopStillSellsOut) {
  // With a single ability there is only one card, and that is the one for a video. It has to be
  // written before the launch inside OpenShop.
  WriteContent("configs/abilities/AbilitySettingsInstaller.json", R"({"$type": "AbilitySettingsInstaller",
    "abilityContainer": {"$type": "AbilityContainer", "abilities": ["abilities/small_hp"]}})");
  OpenShop();
  EXPECT_THAT(Buttons("buyButton"), IsEmpty());
  WatchVideo("adsButton");
  EXPECT_FALSE(Shows("AbilityShopPanel"));
}

TEST_F(EventPlay, TheHudFollowsHealthAndKills) {
  OpenArena();
  const engine::Node& bar = *PartsOf<event::PlayerHealthWidget>(UIPanels::EventGamePanel).at(0)->GetNode();
  const engine::Image& extraLife = *bar.Find("extraLifeIcon")->Get<engine::Image>();
  const auto& signals = Service<engine::SignalBus>();
  // The signals are fired directly, so the numbers are exact: 25 damage leaves the bar at 0.75,
  // and a further 75 uses up the rest, at which point the extra life is spent and its icon goes
  // out.
  signals.Fire(gameplay::PlayerGetDamageSignal{.DamageAmount = 25});
  EXPECT_FLOAT_EQ(bar.Find("Fill")->Get<engine::Image>()->fillAmount, 0.75f);
  signals.Fire(gameplay::AddExtraLifeSignal{});
  EXPECT_TRUE(extraLife.IsEnabled());
  signals.Fire(gameplay::PlayerGetDamageSignal{.DamageAmount = 75});
  EXPECT_FALSE(extraLife.IsEnabled());

  const gameplay::DeathNpcSignal kill{.Point = {0, 0, 4}};
  for (int i = 0; i < 3; ++i) signals.Fire(kill);
  // Each kill pays 20, and the new save began with nothing.
  EXPECT_EQ(Coins(), 60);
  // Long enough for the first three labels to finish. The fourth kill then shows a single "+20",
  // and the number of labels stays at 3.
  StepSeconds(1.2);
  signals.Fire(kill);
  Step(3);
  EXPECT_EQ(std::ranges::count(Texts(), "+20"), 1);
  EXPECT_EQ(PartsOf<event::CoinsWidget>(UIPanels::EventGamePanel).size(), 3u) << "an idle label is used again";
}

TEST_F(EventPlay, WithoutVideosEveryCardHasAPrice) {
  OpenArena();
  // Said before the fight, so that the shop already opens without videos. The card that would go
  // for one then has a price like the other two, and the gift is not offered.
  Do("ads unready");
  Fight();
  Until("closeBtn");
  EXPECT_EQ(Buttons("buyButton").size(), 3u);
  EXPECT_THAT(Buttons("adsButton"), IsEmpty());
  EXPECT_THAT(Buttons("rewardBtn"), IsEmpty());
}

}  // namespace
