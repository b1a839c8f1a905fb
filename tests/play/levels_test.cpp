#include <set>

#include "engine/assets/assets.h"
#include "framework/game_core/levels/levels_config.h"
#include "play/play_test.h"

namespace {

using testing_support::Json;

constexpr char kPlaying[] = "CustomSubLevelStartState";
constexpr char kWon[] = "CustomLevelCompleteState";
constexpr char kLost[] = "CustomLevelFailState";
constexpr int kLevelCount = 10;
/// The bot with a thumb's delay and aim.
constexpr char kPlayByThumb[] = "bot 150 0.4 12";

class LevelTest : public testing_support::PlayTest, public testing::WithParamInterface<int> {
 protected:
  void Open() {
    options.scene = fmt::format("Level{:02}", GetParam());
    options.seed = GetParam();
    Launch();
  }
};

TEST_P(LevelTest, IsWonByAThumbInAboutAMinute) {
  Open();
  const Json end = Do(kPlayByThumb);
  ASSERT_EQ(end["state"], kWon) << session->Look().dump();
  const double seconds = end["frame"].get<int>() * engine::ScriptedHost::kFrameSeconds;
  // The aim is 40 to 90; how the bodies fall moves a single run by ten seconds either way.
  EXPECT_THAT(seconds, testing::AllOf(testing::Ge(30), testing::Le(100)));
}

TEST_P(LevelTest, IsLostWithoutATouchUnlessItIsTheTutorial) {
  Open();
  StepUntil([&] { return Look("state") == kLost; }, 15);
  EXPECT_EQ(Look("state"), GetParam() == 1 ? kPlaying : kLost);
}

INSTANTIATE_TEST_SUITE_P(Every, LevelTest, testing::Range(1, kLevelCount + 1), testing::PrintToStringParamName());

using LevelCatalogueTest = testing_support::PlayTest;

TEST_F(LevelCatalogueTest, PastItsEndEveryLevelButTheTutorialComesOnceBeforeAnyComesTwice) {
  Launch();
  Until("playButton");
  const auto catalogue = engine::Assets::Load<framework::LevelsConfig>("game_core/LevelsConfig");
  ASSERT_EQ(std::ssize(catalogue->Levels), kLevelCount);
  std::set<std::string> played = {catalogue->Levels.front().LevelId};
  for (int index = kLevelCount; index < 2 * kLevelCount - 1; ++index) {
    EXPECT_TRUE(played.insert(catalogue->GetLevelConfig(index).LevelId).second) << index;
  }
}

}  // namespace
