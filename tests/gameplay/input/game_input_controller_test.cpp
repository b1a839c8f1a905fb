/*
 * Queues finger touches, steps the engine once for each and compares the events that the input
 * controller raised, in order. The controller does its work on the engine's tick, so a touch has
 * no effect before the step.
 */
#include "gameplay/input/game_input_controller.h"

#include <gmock/gmock.h>

#include "engine/core/global.h"
#include "engine/engine.h"
#include "engine/platform/input.h"
#include "support/engine_test.h"

namespace gameplay {
namespace {

using engine::TouchPhase;
using testing::ElementsAre;

class GameInputTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    input.Initialize();
    engine::Engine::On(engine::Phase::Tick).Add(&input, &GameInputController::Tick);
    Record(input.OnTouchStarted, "start");
    Record(input.OnTouchHeld, "held");
    Record(input.OnTouchFinished, "finish");
    Record(input.OnTap, "tap");
    Record(input.OnSwipeStarted, "swipe");
    Record(input.OnSwipeInProgress, "swiping");
    Record(input.OnSwipeFinished, "swiped");
  }

  void Record(auto& event, std::string name) {
    // One list takes the names of all events, so their order across different events can be
    // checked.
    event.Add(&input, [this, name] { heard.push_back(name); });
  }

  /// What one step of a finger raises.
  std::vector<std::string> Touch(TouchPhase phase, engine::Vec2 position, int finger = 0) {
    engine::Global<engine::Input>().QueueTouch(phase, position, finger);
    Step();
    // The list is emptied as it is returned, so a check sees the events of its own step and no
    // earlier ones.
    return std::exchange(heard, {});
  }

  GameInputController input;
  std::vector<std::string> heard;
};

TEST_F(GameInputTest, ASwipeIsReportedInOrderAndIsNoTap) {
  EXPECT_THAT(Touch(TouchPhase::Began, {10, 10}), ElementsAre("start"));
  EXPECT_THAT(Touch(TouchPhase::Moved, {40, 10}), ElementsAre("swipe", "held"));
  // The swipe comes before the hold in the step where it starts and after it from then on.
  EXPECT_THAT(Touch(TouchPhase::Moved, {80, 10}), ElementsAre("held", "swiping"));
  EXPECT_THAT(Touch(TouchPhase::Ended, {91, 10}), ElementsAre("swiped", "finish"));
}

TEST_F(GameInputTest, LiftingTapsButCancellingOnlyFinishes) {
  Touch(TouchPhase::Began, {10, 10});
  EXPECT_THAT(Touch(TouchPhase::Ended, {10, 10}), ElementsAre("tap", "finish"));
  Touch(TouchPhase::Began, {10, 10});
  EXPECT_THAT(Touch(TouchPhase::Cancelled, {10, 10}), ElementsAre("finish"));
}

TEST_F(GameInputTest, OnlyTheFirstFingerCounts) {
  Touch(TouchPhase::Began, {10, 10});
  // The first finger is still down and has not moved, so its hold is all that is reported; the
  // second neither starts nor ends a touch.
  EXPECT_THAT(Touch(TouchPhase::Began, {50, 50}, 1), ElementsAre("held"));
  EXPECT_THAT(Touch(TouchPhase::Ended, {50, 50}, 1), ElementsAre("held"));
}

TEST_F(GameInputTest, ATouchOnTheInterfaceDoesNotStart) {
  Spawn(R"({"components": {"Canvas": {}}, "children": [{"components": {"Image": {"raycastTarget": true}}}]})");
  Step();
  EXPECT_THAT(Touch(TouchPhase::Began, {10, 10}), ElementsAre());
  // Just the finish is required here, so that other events may come with it.
  EXPECT_THAT(Touch(TouchPhase::Ended, {10, 10}), testing::Contains("finish"));
}

}  // namespace
}  // namespace gameplay
