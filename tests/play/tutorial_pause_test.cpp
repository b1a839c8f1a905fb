/*
 * Starts a level from the menu, lets the bot play until the tutorial has been at the boss shot and
 * is back at the bullet catch, then taps the boss while the game is paused. The tutorial and its
 * pause must both end, and the level must still be winnable.
 */
#include <gmock/gmock.h>

#include "gameplay/util/tutorial.h"
#include "play/play_test.h"

namespace gameplay {
namespace {

class TutorialPauseTest : public testing_support::PlayTest {
 protected:
  void SetUp() override {
    Launch();
    Press("playButton");
    Until("GamePanel");
  }

  bool HasWon() const { return Look("state").get<std::string>().ends_with("LevelCompleteState"); }
};

TEST_F(TutorialPauseTest, HookingTheBossOutOfTurnEndsTheTutorialAndItsPause) {
  for (int second = 0; second < 90 && Look("tutorial") < Tutorial::kBossShot; ++second) Do("bot 1");
  ASSERT_TRUE(StepUntil([&] { return Look("tutorial") == Tutorial::kBulletCatch; }));
  ASSERT_EQ(Look("paused"), true);

  // The hanging bullet, or a plate of armour, may take the first shots.
  for (int shot = 0; shot < 8 && Look("paused") == true; ++shot) {
    const engine::Json targets = Look("targets");
    // Other classes count as 0, and y grows downwards, so this picks the boss part lowest on the
    // screen.
    const auto lowest = std::ranges::max_element(targets, {}, [](const engine::Json& target) {
      return target["class"] == "BossNPC" ? target["y"].get<int>() : 0;
    });
    session->Tap({(*lowest)["x"].get<int>(), (*lowest)["y"].get<int>()});
    StepSeconds(1);
  }
  EXPECT_EQ(Look("paused"), false);
  EXPECT_EQ(Look("tutorial"), Tutorial::kOver);
  Do("bot 60");
  EXPECT_TRUE(HasWon());
}

}  // namespace
}  // namespace gameplay
