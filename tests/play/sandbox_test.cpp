/*
 * Runs the sandbox scene through scripted touches and judges its figures by how high their heads
 * are. One test topples them with a button and waits for them to stand again; the other replays
 * the same touches with drawing off and on and compares the two hashes.
 */
#include "engine/physics/active_ragdoll.h"
#include "engine/scene/scene.h"
#include "play/play_test.h"

namespace {

using engine::ActiveRagdoll;

class SandboxTest : public testing_support::PlayTest {
 protected:
  void SetUp() override {
    options.scene = "Sandbox";
    Launch();
  }

  /// How many figures have their heads above that share of their own height.
  int CountHeadsAbove(float share) const {
    return static_cast<int>(
        std::ranges::count_if(engine::Scenes::GetAll<ActiveRagdoll>(), [&](const ActiveRagdoll* figure) {
          const engine::Node& head = *figure->GetNode()->Find("Head");
          // At a world scale of 1 a share of 0.55 asks for a head above 0.99, and at a scale of 2
          // for one above 1.98.
          return head.Position().y > share * 1.8f * head.WorldScale().y;
        }));
  }
};

TEST_F(SandboxTest, TheButtonDropsTheFiguresAndTheyGetUpAgain) {
  StepSeconds(2);
  EXPECT_THAT(Texts(), testing::IsSupersetOf({"Clawbit sandbox", "欢迎来到沙盒", "Topple"}));
  const int figures = CountHeadsAbove(0.55f);
  ASSERT_EQ(figures, 6);

  Press("toppleButton");
  const std::vector<ActiveRagdoll*> ragdolls = engine::Scenes::GetAll<ActiveRagdoll>();
  EXPECT_TRUE(std::ranges::none_of(ragdolls, &ActiveRagdoll::IsAlive));
  // Of 6 figures, 3 may keep their heads up and the fall still counts.
  EXPECT_TRUE(StepUntil([&] { return CountHeadsAbove(0.45f) <= figures / 2; }, 2)) << "some may land on others";
  StepSeconds(4);
  EXPECT_EQ(CountHeadsAbove(0.55f), figures);
}

TEST_F(SandboxTest, TheSameTouchesGiveTheSameHashDrawnOrNot) {
  std::vector<engine::Json> hashes;
  for (engine::Drawing drawing : {engine::Drawing::Never, engine::Drawing::EveryFrame}) {
    options.drawing = drawing;
    options.size = {135, 240};
    Launch();
    Press("toppleButton");
    StepSeconds(2.5);
    hashes.push_back(Look("hash"));
  }
  EXPECT_EQ(hashes[0], hashes[1]);
}

}  // namespace
