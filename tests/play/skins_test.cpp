/*
 * Plays the shop and the rewards for winning from the menu, and checks coins, the equipped skin
 * and what survives a relaunch. SetUp prepares the short level and the remote values but launches
 * nothing, so that a test can still add a value or write a config before its own launch. A second
 * launch within a test starts again from the save, which is how the tests tell what was kept.
 */
#include <nlohmann/json.hpp>

#include "gameplay/skins/skin_data.h"
#include "gameplay/skins/weapon_stats_provider.h"
#include "play/level_road.h"

namespace testing_support {
namespace {

using gameplay::ESkinType;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

class Skins : public LevelRoadTest {
 protected:
  /// Every level is the short one, and the event stays away.
  void SetUp() override {
    UseShortLevel();
    options.remote = {
        {"levels_config_list", R"([{"level_id": "1", "repeat_level": true, "sublevel_ids": ["Level01"]}])"},
        {"session_number_to_show", "99"}};
  }

  // Looked up anew on each call, so that no test goes on using the service of an earlier launch.
  static gameplay::SkinData& Owned() { return Service<gameplay::SkinData>(); }
  static std::string Drill() { return Owned().EquippedId(ESkinType::Drill); }

  /// Two progression skins, of which the first takes two wins and the second one.
  void LaunchWithShortProgression() {
    WriteContent("configs/skins/SkinsProgressConfig.json", R"({"$type": "SkinsProgressConfig", "data": [
      {"Id": "drill_frost", "CountForFull": 2}, {"Id": "grapple_blaze", "CountForFull": 1}]})");
    LaunchToMenu();
  }
  void OpenShop() {
    Press("shopButton");
    Until("ShopPanel");
  }
  void WatchVideo(const std::string& button) {
    Press(button);
    StepSeconds(3.5);
  }
  /// Wins the next level and waits until the skin's bar has filled.
  void EarnStep() {
    StartLevel();
    Win();
    StepSeconds(1.5);
  }
  void LeaveResult() {
    Press("claimButton");
    ReachMenu();
  }
};

TEST_F(Skins, AreBoughtWithEarnedCoinsWornInTheLevelAndKept) {
  LaunchToMenu();
  OpenShop();
  Press("randomBtn");
  EXPECT_TRUE(Shows("Not enough coins"));
  Press("adBtn");
  StepSeconds(3);
  EXPECT_EQ(Coins(), 0) << "The toast blocks the shop";

  // Eight videos pay for exactly two skins at 2000 each, which makes 500 a video.
  for (int video = 0; video < 8; ++video) WatchVideo("adBtn");
  // Drops the lines of the videos, so that the list below holds the purchase alone.
  TakeLines("analytics");
  Press("randomBtn");
  EXPECT_EQ(Coins(), 2000);
  EXPECT_THAT(TakeLines("analytics"), ElementsAre("game_get_item coins_minus=2000.0 currency_type=bought item_id=" +
                                                  Drill() + " item_type=Drill placement=shop qty=1"));
  Press("randomBtn");
  EXPECT_EQ(Coins(), 0);
  // Both are pressed, and the last one pressed must be the one still worn after the relaunch.
  Press("drill_frost");
  Press("drill_twin");
  Press("exitBtn");
  ReachMenu();

  LaunchToMenu();
  StartLevel();
  EXPECT_EQ(Drill(), "drill_twin");
  EXPECT_TRUE(Owned().IsUnlocked(ESkinType::Drill, "drill_sundae"));
  EXPECT_EQ(Service<gameplay::IDrillStats>().DrillStrength(), 34);
  EXPECT_TRUE(engine::Scenes::Find("Level01")->Find("Bit2")) << "Only the twin drill has a second bit";
}

TEST_F(Skins, OnlyThoseThatNothingElseGivesAreForSale) {
  // At a price of 0 the coins never run out, so what ends the sale is the lack of skins to sell.
  options.remote.emplace_back("random_skin_cost", "0");
  LaunchToMenu();
  OpenShop();
  Press("grappleTab");
  for (int purchase = 0; purchase < 3; ++purchase) Press("randomBtn");
  EXPECT_TRUE(Shows("Error, try again"));
  EXPECT_FALSE(CanPress("randomBtn"));
  EXPECT_EQ(std::ranges::count_if(Owned().Data().GrapplesProgress, [](const auto& skin) { return skin.second >= 1; }),
            3);
  EXPECT_FALSE(Owned().IsUnlocked(ESkinType::Grapple, "grapple_storm"));
}

TEST_F(Skins, ANegativePriceFromAfarIsRefusedAndPaysNobody) {
  options.remote.emplace_back("random_skin_cost", "-1000");
  LaunchToMenu();
  EXPECT_THAT(log.TakeWarnings(), Contains(HasSubstr("random_skin_cost = '-1000' is ignored")));
  OpenShop();
  Press("randomBtn");
  // With 0 coins, a price of -1000 would be covered and would pay out 1000. The refusal therefore
  // has to leave a price above 0.
  EXPECT_TRUE(Shows("Not enough coins"));
  EXPECT_EQ(Coins(), 0);
  EXPECT_EQ(Drill(), "drill_classic");
}

TEST_F(Skins, AreEarnedByWinsThenClaimedOrDeclined) {
  LaunchWithShortProgression();
  EarnStep();
  // One win of the two that drill_frost takes.
  EXPECT_TRUE(Shows("50%"));
  LeaveResult();

  EarnStep();
  Until("RewardSkinPanel");
  Do("ads skipped");
  WatchVideo("adBtn");
  // A skipped video gives nothing but leaves the offer open, so the same button can be pressed
  // again.
  EXPECT_EQ(Drill(), "drill_classic");
  Do("ads watched");
  WatchVideo("adBtn");
  EXPECT_EQ(Drill(), "drill_frost");
  EXPECT_TRUE(Owned().NeedsNotify(ESkinType::Drill));
  LeaveResult();

  EarnStep();
  Press("noThanksBtn");
  LeaveResult();
  // The single win had filled the bar of this skin, and declining sets it back to 0 instead of
  // keeping it full.
  EXPECT_EQ(Owned().Progress(ESkinType::Grapple, "grapple_blaze"), 0);
  EXPECT_TRUE(Owned().IsUnlocked(ESkinType::Drill, "drill_frost"));
}

TEST_F(Skins, QuittingLosesAnOpenOfferButNotAClaimedSkin) {
  WriteContent("configs/skins/SkinsProgressConfig.json",
               R"({"$type": "SkinsProgressConfig", "data": [{"Id": "drill_frost", "CountForFull": 1}]})");
  // The unclaimed round has to come first: the save carries over, so after a claim the skin would
  // be unlocked in the other round too.
  for (const bool claimed : {false, true}) {
    LaunchToMenu();
    EarnStep();
    Until("RewardSkinPanel");
    if (claimed) {
      Press("adBtn");
      // The relaunch follows as soon as the skin is worn, without leaving the result, so the claim
      // must already be saved by then.
      ASSERT_TRUE(StepUntil([] { return Drill() == "drill_frost"; }));
    }
    LaunchToMenu();
    EXPECT_EQ(Owned().IsUnlocked(ESkinType::Drill, "drill_frost"), claimed);
  }
}

TEST_F(Skins, OneThatTheCatalogueHasLostShowsNothingAndStaysInTheRecord) {
  LaunchToMenu();
  Owned().TryUnlockAndEquipDrill("drill_retired");
  LaunchToMenu();
  // Clears what the launch itself warned of, so that the warning below comes from opening the
  // shop.
  log.TakeWarnings();
  OpenShop();
  EXPECT_THAT(log.TakeWarnings(), Contains(HasSubstr("drill_retired")));
  EXPECT_EQ(engine::Scenes::Find("GameScene")->Find("skinParent")->ChildCount(), 0);
  EXPECT_EQ(Drill(), "drill_retired");
}

}  // namespace
}  // namespace testing_support
