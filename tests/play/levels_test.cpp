#include <cmath>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "framework/game_core/levels/levels_config.h"
#include "gameplay/enemies/boss/boss_npc.h"
#include "gameplay/level/room_view.h"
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

/// A round mark on a room's floor, such as the one in the middle of the roof's hall: a flat square of pattern, smaller
/// than a room.
bool IsRoundMark(const engine::Node& node, const engine::Bounds& bounds) {
  const engine::Vec3 size = bounds.Size();
  return node.name == "PatternPaint" && size.y < 0.05f && std::abs(size.x - size.z) < 0.1f && size.x < 8;
}

// The claw pulls the player up to a boss and looks down at his feet. Off the edge of a mark, its pale disc fills the
// bottom of that view and its rim looks like the lip of a dais that the player stands sunk behind.
TEST_P(LevelTest, StagesEachBossOnTheRoundMarkOfHisRoomIfItHasOne) {
  Open();
  ASSERT_TRUE(StepUntil([&] { return engine::Scenes::Find(options.scene) != nullptr; }, 10));
  std::map<const gameplay::RoomView*, engine::Bounds> marks;
  std::vector<std::pair<const gameplay::RoomView*, engine::Vec3>> bosses;
  for (engine::Node* root : engine::Scenes::Find(options.scene)->Roots()) {
    root->ForEach([&](engine::Node& node) {
      const auto* room = node.GetInParents<gameplay::RoomView>();
      if (const auto* mesh = node.Get<engine::MeshRenderer>(); mesh && IsRoundMark(node, mesh->WorldBounds())) {
        marks[room] = mesh->WorldBounds();
      }
      if (node.Get<gameplay::BossNPC>()) bosses.emplace_back(room, node.Position());
    });
  }
  for (const auto& [room, feet] : bosses) {
    if (!marks.contains(room)) continue;
    const engine::Bounds& mark = marks[room];
    // A metre inside the rim, so that the pull's view has the mark all round his feet.
    const float reach = mark.Extents().x - 1;
    const engine::Vec3 offset = feet - mark.Center();
    EXPECT_LT(std::hypot(offset.x, offset.z), reach) << "A boss at " << feet.x << ", " << feet.z;
  }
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
