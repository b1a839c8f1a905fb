/*
 * Spawns the eyes template, steps the engine and measures where each eye looks. Components set to
 * null in the spawned JSON are kept out, so that one source of movement is tested at a time.
 */
#include "art/art_test.h"
#include "art/eyes/eyes_movement_test.h"

namespace art {
namespace {

using engine::Vec3;
using Eyes = ArtTest;

TEST_F(Eyes, GlideToTheTargetConvergeAndLetGoAfterTheFade) {
  engine::Node* head = Spawn(R"({"template": "art/eyes", "components": {
    "EyesRandomMovement": null, "LivelyEyes": null, "EyesStraightMovement": {"settings": "art/eyes"},
    "EyesHandler": {"focusScale": 0, "focusPos": [0, 0, 2]},
    "EyesMovementTest": {"handler": ".", "movement": ".", "target": [0.3, 0.2, 2]}}})");
  head->Get<EyesMovementTest>()->StartMovement();
  StepSeconds(1);
  for (const engine::Node* eye : head->Children()) {
    // Measured from each eye's own position, so eyes that look in parallel fail.
    EXPECT_LT(engine::Angle(eye->Forward(), Vec3(0.3f, 0.2f, 2) - eye->Position()), 0.1f);
  }

  head->Get<EyesMovementTest>()->StopMovement();
  StepSeconds(0.3f);
  // Stopping fades out: still moving after 0.3 s, at rest by 0.7 s.
  EXPECT_TRUE(head->Get<BaseEyesMovement>()->IsMoving());
  StepSeconds(0.4f);
  EXPECT_FALSE(head->Get<BaseEyesMovement>()->IsMoving());
}

TEST_F(Eyes, WanderWidelyButNeverOutOfTheCone) {
  for (const std::string idle : {"0.8", "0"}) {
    const engine::Node* head = Spawn(R"({"template": "art/eyes", "rotation": [0, 120, 0],
      "components": {"EyesRandomMovement": {"idleDuration": )" +
                                     idle + "}}}");
    float widest = 0;
    for (int frame = 0; frame < 600; ++frame) {
      Step();
      widest = std::max(widest, engine::Angle(head->Child(0)->Forward(), head->Forward()));
    }
    // The lower bound catches eyes that hardly move; the upper one is the 30 degree cone with room
    // for rounding.
    EXPECT_THAT(widest, testing::AllOf(testing::Gt(20), testing::Lt(30.1f)));
  }
}

TEST_F(Eyes, AFocusThatIsBehindTheHeadIsFollowedOnlyToTheConesEdge) {
  engine::Node* head = Spawn(R"({"template": "art/eyes", "components": {"LivelyEyes": null}})");
  head->Get<EyesHandler>()->SetFocusTarget({3, 0, -5});
  Step();
  // The focus lies about 149 degrees to the right, so the eye stops at 30 on that side.
  EXPECT_LT(engine::Angle(head->Child(0)->Forward(), engine::Euler(0, 30, 0) * engine::kForward), 0.1f);
}

}  // namespace
}  // namespace art
