/*
 * Plays one long sitting by touch, from a first level through a purchase to an arena of the event,
 * then launches again and expects level, coins and drill as they were left. Each step lives on
 * what the one before it earned.
 */
#include <nlohmann/json.hpp>

#include "gameplay/skins/skin_data.h"
#include "play/level_road.h"

namespace testing_support {
namespace {

using gameplay::ESkinType;

/// One sitting with the game as it ships: no file replaced and no remote value.
class Journey : public LevelRoadTest {
 protected:
  static std::string Drill() { return Service<gameplay::SkinData>().EquippedId(ESkinType::Drill); }
};

TEST_F(Journey, ANewPlayerLearnsBuysADrillWinsAnArenaWithItAndFindsItAllAgain) {
  LaunchToMenu();
  ASSERT_TRUE(Shows("Level 1"));
  StartLevel();
  Win();
  Press("claimButton");
  ReachMenu();
  ASSERT_TRUE(Shows("Level 2"));

  Press("shopButton");
  // Stops as soon as the price of 2000 is reached, or after four videos.
  for (int video = 0; video < 4 && Coins() < 2000; ++video) {
    Press("adBtn");
    StepSeconds(3.5);
  }
  const double saved = Coins();
  Press("randomBtn");
  EXPECT_EQ(Coins(), saved - 2000);
  // The drill is drawn at random, so its name is kept for the comparison after the relaunch.
  const std::string bought = Drill();
  EXPECT_NE(bought, "drill_classic");
  Press("exitBtn");

  Until("EventPreviewPanel", 200);
  Press("EventPreviewPanel/startButton");
  Press("EventMapPanel/startButton");
  // Each pass is one life: the bot fights until it wins or falls, and a fall is answered with a
  // revival.
  for (int life = 0; life < 10 && Look("state") != "EventLevelCompleteState"; ++life) {
    Until("EventSublevelStartState");
    if (Do("bot 600")["state"] == "EventLevelFailState") Press("reviveButton");
  }
  Until("EventWinPanel");
  StepSeconds(0.5);
  Press("claimButton");
  Until("EventMapPanel");
  const double coins = Coins();

  LaunchToMenu();
  EXPECT_TRUE(Shows("Level 2"));
  EXPECT_EQ(Coins(), coins);
  EXPECT_EQ(Drill(), bought);
  Press("eventButton");
  // Empties the analytics, so that the line found below belongs to this start.
  TakeLines("analytics");
  Press("EventMapPanel/startButton");
  Until("EventGamePanel");
  EXPECT_THAT(TakeLines("analytics"), testing::Contains("bonus_start_level bonus_level_number=2 step_number=1"));
}

}  // namespace
}  // namespace testing_support
