/*
 * Walks a character mover through small scenes built with the fixture's Make and checks where it
 * ends up, whether it is grounded and what a trigger hears of it.
 */
#include "engine/physics/character_mover.h"

#include "physics_test.h"

namespace engine {
namespace {

class CharacterMoverTest : public PhysicsTest {
 protected:
  CharacterMover* MakeMover(Vec3 at) { return Make("Mover", at, R"("CharacterMover": {})")->Get<CharacterMover>(); }

  Vec3 Walk(CharacterMover* mover, Vec3 velocity, float seconds) {
    // Stopping half a frame early keeps rounding in t from adding or losing a frame: for seconds =
    // kFrame the body runs exactly once.
    for (float t = 0; t < seconds - kFrame / 2; t += kFrame) {
      Step();
      mover->SimpleMove(velocity);
    }
    return mover->GetNode()->Position();
  }
};

TEST_F(CharacterMoverTest, LandsClimbsAStepSlidesAlongAWallAndFallsOffTheEdge) {
  MakeFloor();
  Make("Step", {0, 0.1f, 4}, R"("BoxCollider": {"size": [20, 0.2, 4]})");
  Make("Wall", {0, 1, 5}, R"("BoxCollider": {"size": [20, 2, 0.05]})");
  CharacterMover* mover = MakeMover({0, 1, 0});

  EXPECT_THAT(Walk(mover, {}, 1), IsNear(Vec3(), 1e-3f));
  EXPECT_TRUE(mover->IsGrounded());
  EXPECT_THAT(Walk(mover, {0, 0, 3}, 1), IsNear(Vec3(0, 0.2f, 3), 0.01f));
  // The wall's near face is at 5 - 0.025 = 4.975, so the mover is held 0.3 short of it while x
  // still gains its full 2.
  EXPECT_THAT(Walk(mover, {2, 0, 25}, 1), IsNear(Vec3(2, 0.2f, 4.675f), 0.05f));
  EXPECT_LT(Walk(mover, {0, 0, -20}, 3).y, -3);
  EXPECT_FALSE(mover->IsGrounded());
}

TEST_F(CharacterMoverTest, GetsRoundAnotherAndSetsOffTriggers) {
  MakeFloor();
  auto* zone = Make("Zone", {0, 1, 5}, R"("BoxCollider": {"size": [4, 2, 2], "isTrigger": true})")->Add<TouchLog>();
  MakeMover({0, 0, 2});
  CharacterMover* mover = MakeMover({});
  float nearest = kInfinity;
  // The time limit ends the loop if the mover gets stuck behind the other one.
  while (mover->GetNode()->Position().z < 5 && Time::Now() < 10) {
    nearest = std::min(nearest, glm::distance(Walk(mover, {0, 0, 2}, kFrame), Vec3(0, 0, 2)));
  }
  EXPECT_GT(nearest, 0.3f);
  EXPECT_THAT(zone->lines, testing::ElementsAre("in Mover"));
}

}  // namespace
}  // namespace engine
