/*
 * Checks how queued touches, back presses and typed text become the input of single frames. What
 * is queued shows only after a Step; Frames steps several times and writes down the touches of
 * each frame, so a test can compare a whole sequence at once.
 */
#include "engine/platform/input.h"

#include "engine/core/enum_names.h"
#include "engine/core/global.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using enum TouchPhase;
using testing::ElementsAre;

class InputTest : public testing_support::EngineTest {
 protected:
  static Input& Player() { return Global<Input>(); }

  /// Each frame's touches, as "finger:phase@x".
  std::vector<std::string> Frames(int count) {
    std::vector<std::string> frames(count);
    for (std::string& frame : frames) {
      Step();
      for (const Touch& touch : Player().Touches()) {
        frame += fmt::format("{}{}:{}@{}", frame.empty() ? "" : " ", touch.fingerId, EnumName(touch.phase),
                             touch.position.x);
      }
    }
    return frames;
  }
};

TEST_F(InputTest, EachFingerTakesOneStepAFrame) {
  Player().QueueTouch(Began, {1, 0});
  Player().QueueTouch(Moved, {2, 0});
  Player().QueueTouch(Ended, {2, 0});
  Player().QueueTouch(Began, {3, 0});
  Player().QueueTouch(Began, {9, 0}, 1);
  // An end without a beginning is dropped: finger 2 turns up in no frame.
  Player().QueueTouch(Ended, {5, 0}, 2);
  EXPECT_TRUE(Player().Touches().empty());
  // Finger 0 begins again only in the frame after its end, and is then listed behind finger 1,
  // which has stayed down.
  EXPECT_THAT(Frames(4), ElementsAre("0:Began@1 1:Began@9", "0:Moved@2 1:Stationary@9", "0:Ended@2 1:Stationary@9",
                                     "1:Stationary@9 0:Began@3"));
}

TEST_F(InputTest, MergedMovesKeepUpWithTheDevice) {
  Player().mergesMoves = true;
  Player().QueueTouch(Began, {1, 0});
  for (const float x : {2, 3, 4}) Player().QueueTouch(Moved, {x, 0});
  // Three moves collapse into the last position, and the delta spans them all: 4 - 1 = 3.
  EXPECT_THAT(Frames(2), ElementsAre("0:Began@1", "0:Moved@4"));
  EXPECT_EQ(Player().Touches()[0].delta, Vec2(3, 0));
  EXPECT_THAT(Frames(1), ElementsAre("0:Stationary@4"));
}

TEST_F(InputTest, ACancelledFingerIsNeverLifted) {
  Player().QueueTouch(Began, {1, 0});
  Player().QueueTouch(Moved, {2, 0});
  Step();
  Player().CancelTouches();
  // The move to 2 was still queued when the touches were cancelled. It is dropped together with
  // this late end, so the finger is cancelled at 1.
  Player().QueueTouch(Ended, {2, 0});
  EXPECT_THAT(Frames(3), ElementsAre("0:Cancelled@1", "", ""));
}

TEST_F(InputTest, KeysLastOneFrameWhetherOrNotAnybodyLooks) {
  Player().QueueBack();
  Player().QueueText("a");
  Player().QueueText("b");
  Step();
  EXPECT_TRUE(Player().BackPressed());
  EXPECT_EQ(Player().TypedText(), "ab");
  Player().QueueBack();
  // The first step takes up the second back press, and the next clears it although nobody read it.
  Step(2);
  EXPECT_FALSE(Player().BackPressed());
  EXPECT_EQ(Player().TypedText(), "");
}

}  // namespace
}  // namespace engine
