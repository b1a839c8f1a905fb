/*
 * Moves simulated time forward in frames and checks what tweens and sequences did to a value, a
 * node and a list of notes. The fixture's helpers build a linear float tween on the shared value
 * and hang callbacks and a waiting coroutine on a tween. Callbacks append to one list, so
 * comparing that list checks their order as well as their presence. Tests start tweens first, then
 * step, then compare, because nothing here moves without a step.
 */
#include "engine/core/time.h"
#include "engine/tween/tweens.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class TweenTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    node = Node::Create("Moved");
  }

  /// Tenths of a second keep the expected values round.
  void Tenths(int count) { Step(count, 0.1f); }
  Tween Count(float to, float seconds) {
    return tween::To(
               owner.get(), [this] { return value; }, [this](float next) { value = next; }, to, seconds)
        .Eased(Ease::Linear);
  }
  // Captures the text by copy, so the action can run long after the caller's string is gone.
  Tween::Action Note(std::string text) {
    return [this, text] { notes.push_back(text); };
  }
  // Takes the tween by value because a coroutine keeps its parameters in its own frame; a
  // reference could dangle once the caller returns.
  Task NoteAfter(Tween tween) {
    co_await tween;
    notes.push_back("resumed");
  }
  // The coroutine begins to wait before the callbacks are attached, yet the tests expect
  // "complete", "end", "resumed" in that order, so waiters must be resumed after the callbacks.
  Tween Watched(Tween tween) {
    bystander->Start(NoteAfter(tween));
    return tween.OnComplete(Note("complete")).OnEnd(Note("end"));
  }

  std::unique_ptr<Object> owner = std::make_unique<Object>();
  // Runs the waiting coroutines, so that the end of the owner does not by itself take the waiter
  // along.
  std::unique_ptr<Object> bystander = std::make_unique<Object>();
  Node* node = nullptr;
  float value = 0;
  std::vector<std::string> notes;
};

TEST(EaseTest, CurvesRunWithoutJumpsThroughTheirKnownPoints) {
  // Stops short of Ease::Step, whose jump would break the limit of 0.05 between samples a
  // thousandth apart.
  for (int kind = 0; kind < static_cast<int>(Ease::Step); ++kind) {
    for (int i = 0; i < 1000; ++i) {
      const auto ease = static_cast<Ease>(kind);
      ASSERT_NEAR(Evaluate(ease, i / 1000.0f), Evaluate(ease, (i + 1) / 1000.0f), 0.05f) << kind << " at " << i;
    }
  }
  // Halfway values follow from the formulas: OutQuad gives 1 - 0.5 * 0.5 = 0.75, and OutCirc gives
  // the root of 1 - 0.25, about 0.866.
  const std::pair<Ease, float> halfway[] = {{Ease::OutQuad, 0.75f},    {Ease::OutSine, 0.7071f},
                                            {Ease::OutCirc, 0.866f},   {Ease::OutBack, 1.0877f},
                                            {Ease::InBounce, 0.2344f}, {Ease::Step, 0}};
  for (const auto& [ease, expected] : halfway) EXPECT_NEAR(Evaluate(ease, 0.5f), expected, 1e-3f);
}

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndEndsExactlyOnItsGoal) {
  Watched(tween::Move(owner.get(), node, {0.7f, 0, 0}, 0.4f).Delayed(0.2f).OnStart(Note("start")));
  Tenths(1);
  EXPECT_THAT(notes, IsEmpty());
  // Moves the node during the delay, so the tween must start from 0.3 and not from 0. After 0.4 s
  // it is halfway through its 0.4 s, and the default curve has covered 0.75 of the way: 0.3 + 0.75
  // * 0.4 = 0.6.
  node->SetPosition({0.3f, 0, 0});
  Tenths(3);
  EXPECT_NEAR(node->Position().x, 0.6f, 1e-4f);
  Tenths(2);
  // Compares exactly, since the last frame has to set the goal itself and not a sum with rounding
  // errors.
  EXPECT_EQ(node->Position().x, 0.7f);
  EXPECT_THAT(notes, ElementsAre("start", "complete", "end", "resumed"));
}

TEST_F(TweenTest, LoopsAloneAndInsideASequence) {
  const struct {
    Loop loop;
    float inSecondPass, atEnd;
  } cases[] = {{Loop::Restart, 1, 4}, {Loop::Yoyo, 3, 0}, {Loop::Incremental, 5, 8}};
  for (const auto& [loop, inSecondPass, atEnd] : cases) {
    for (const bool inSequence : {false, true}) {
      // Count reads its start from this value, so what the previous case left, such as 8, would
      // shift the next one.
      value = 0;
      const Tween tween = (inSequence ? Sequence(owner.get()).Append(Count(4, 0.4f)) : Count(4, 0.4f)).Looped(2, loop);
      // After 0.5 s the second pass of 0.4 s is a quarter done: Restart is at 1, Yoyo has come
      // back from 4 to 3, and Incremental has gone on from 4 to 5.
      Tenths(5);
      EXPECT_NEAR(value, inSecondPass, 1e-3f);
      Tenths(3);
      EXPECT_NEAR(value, atEnd, 1e-3f);
      EXPECT_FALSE(tween.IsActive());
    }
  }
}

TEST_F(TweenTest, AYoyoSequenceRestsTwiceAtItsPauseAndTurnsAtOnceAtItsStart) {
  Sequence(owner.get()).Call(Note("out")).Append(Count(2, 0.2f)).Wait(0.1f).Looped(Tween::kForever, Loop::Yoyo);
  // A pass lasts 0.3 s. The pause ends the way out and begins the way back, so 2 is seen at 0.2,
  // 0.3 and 0.4 s, while 0 is seen once, at 0.6 s. Three passes have begun by the end, but the
  // call at the start is heard twice.
  for (const float expected : {1, 2, 2, 2, 1, 0, 1, 2}) {
    Tenths(1);
    EXPECT_NEAR(value, expected, 1e-3f);
  }
  EXPECT_THAT(notes, ElementsAre("out", "out"));
}

TEST_F(TweenTest, ALongFrameSkipsNoPartOrCallOfASequence) {
  Sequence(owner.get()).Append(Count(1, 0.05f)).Call(Note("a")).Wait(0.05f).Call(Note("b")).Looped(3);
  // One frame of 0.25 s spans two and a half passes of 0.1 s, so the calls due at 0.05, 0.1, 0.15,
  // 0.2 and 0.25 s must all run, in that order.
  Step(1, 0.25f);
  EXPECT_THAT(notes, ElementsAre("a", "b", "a", "b", "a"));
  EXPECT_NEAR(value, 1, 1e-3f);
}

TEST_F(TweenTest, JoinedSequencesRunSideBySideAndEndWithTheWhole) {
  const Sequence whole(owner.get());
  whole.Join(Sequence(owner.get()).Wait(0.1f).Call(Note("first")).OnEnd(Note("first ends")));
  whole.Join(Sequence(owner.get()).Append(Count(1, 0.1f)).Append(Count(3, 0.2f)).Call(Note("second")));
  whole.OnComplete(Note("all"));
  // The second branch reaches 1 after 0.1 s and is then halfway to 3, which makes 2.
  Tenths(2);
  EXPECT_NEAR(value, 2, 1e-3f);
  EXPECT_THAT(notes, ElementsAre("first"));
  Tenths(1);
  // The first branch was done at 0.1 s, but its end is reported with the whole, after the whole
  // has completed.
  EXPECT_THAT(notes, ElementsAre("first", "second", "all", "first ends"));
  EXPECT_THROW(Sequence(owner.get()).Append(Count(1, 1).Looped()), std::invalid_argument);
}

TEST_F(TweenTest, TurnsTheShortWayButSpinsTheWholeWay) {
  // From 0 to 300 degrees the short way is 60 degrees backwards, so halfway is -30, which reads as
  // 330.
  tween::RotateLocal(owner.get(), node, Euler(0, 300, 0), 0.2f).Eased(Ease::Linear);
  Tenths(1);
  EXPECT_NEAR(node->LocalEulerAngles().y, 330, 0.1f);
  Tenths(1);
  // A full turn has the same start and goal rotation, so a shortest path would not move at all;
  // after 0.3 of 0.4 s the node must have turned 270 degrees.
  tween::Spin(owner.get(), node, {0, 0, 360}, 0.4f).Eased(Ease::Linear);
  Tenths(3);
  EXPECT_LT(Angle(node->LocalRotation(), Euler(0, 300, 270)), 0.2f);
}

TEST_F(TweenTest, EachClockCountsItsOwnTime) {
  Time::SetScale(0);
  Count(1, 1);
  tween::After(owner.get(), 0.2f, Note("real")).Unscaled();
  // At 50 units a second, 10 units take 0.2 s, which is ten fixed steps.
  const Tween flight = tween::Move(owner.get(), node, {0, 0, 10}, 50).AtSpeed().Eased(Ease::Linear).InFixedSteps();
  Tenths(2);
  EXPECT_THAT(notes, ElementsAre("real"));
  EXPECT_EQ(value + node->Position().z, 0);

  Time::SetScale(1);
  // Three whole steps run and half a step is left over. Six more make nine, so the flight is still
  // active, and the next one ends it. The half keeps the frames away from the step boundaries,
  // where rounding could decide.
  Step(1, 3.5f * Time::kFixedDelta);
  Step(6, Time::kFixedDelta);
  EXPECT_TRUE(flight.IsActive());
  Step(1, Time::kFixedDelta);
  EXPECT_FALSE(flight.IsActive());
}

TEST_F(TweenTest, FixedStepsAreDrawnSmoothlyWhileTheGameSeesOnlyWholeOnes) {
  std::vector<float> drawn, seen;
  int updates = 0;
  Engine::On(Phase::Draw).Add(owner.get(), [&] { drawn.push_back(node->Position().z); });
  Engine::On(Phase::Tick).Add(owner.get(), [&] { seen.push_back(node->Position().z); });
  tween::Move(owner.get(), node, {0, 0, 4}, 50).AtSpeed().Eased(Ease::Linear).InFixedSteps().OnUpdate([&] {
    ++updates;
  });

  // The frames end at 0.6, 1.2, 1.8, 2.4, 3.0, 3.6 and 4.2 steps. Ticks see the whole steps done
  // so far, while drawing trails by one step, so 1.2 is drawn as 0.2. Once the fourth step has
  // ended the tween, the goal itself is drawn.
  Step(7, 0.6f * Time::kFixedDelta);
  EXPECT_THAT(drawn, testing::Pointwise(testing::FloatNear(1e-3f), {0.0f, 0.2f, 0.8f, 1.4f, 2.0f, 2.6f, 4.0f}));
  EXPECT_THAT(seen, testing::Pointwise(testing::FloatNear(1e-3f), {0.0f, 1.0f, 1.0f, 2.0f, 3.0f, 3.0f, 4.0f}));
  EXPECT_EQ(updates, 4);
}

TEST_F(TweenTest, WhatAFinishedTweenHeldMayStartAndKillOthersAsItGoes) {
  const auto farewell = [this](void*) {
    tween::KillAll("other");
    tween::After(owner.get(), 0.1f, Note("started"));
  };
  tween::After(owner.get(), 0.1f, {});
  // A shared pointer calls its deleter even when it holds null, so the farewell runs as soon as
  // the last copy of this callback is destroyed, in the middle of the tween's removal.
  tween::After(owner.get(), 0.1f, [held = std::shared_ptr<void>(nullptr, farewell)] {});
  for (int i = 0; i < 2; ++i) tween::After(owner.get(), 5, {}).Tagged("other").OnEnd(Note("killed"));
  Tenths(2);
  EXPECT_THAT(notes, ElementsAre("killed", "killed", "started"));
}

TEST_F(TweenTest, KillingEndsAndResumesWithoutCompleting) {
  // Destroying the node has to stay last, because the ways before it still need the node.
  const std::function<void(Tween)> ways[] = {
      [](Tween tween) { tween.Kill(); },
      [&](Tween) { tween::KillAll(node); },
      [&](Tween) { tween::KillAll(bystander.get()); },
      [](Tween) { tween::KillAll("flight"); },
      [&](Tween) { tween::KillOwnedBy(owner.get()); },
      [&](Tween) { node->DestroyImmediate(); },
  };
  // Belongs to the bystander, which also serves as a tag below, so killing by that tag must not
  // reach what the object merely owns.
  const Tween unrelated = tween::After(bystander.get(), 100, {}).Tagged("other");
  for (const auto& kill : ways) {
    notes.clear();
    kill(Watched(tween::Move(owner.get(), node, kUp, 0.2f).Tagged("flight").Tagged(bystander.get())));
    Tenths(3);
    EXPECT_THAT(notes, ElementsAre("end", "resumed"));
  }
  EXPECT_TRUE(unrelated.IsActive());
}

TEST_F(TweenTest, EndsSilentlyWithItsOwnerEvenInsideItsOwnCallback) {
  const Tween other = Watched(Count(1, 0.3f));
  // The count has run for 0.1 of its 0.3 s when the owner goes, so the value stays at a third.
  // Neither callbacks nor the waiting coroutine may be heard after that, not even through a later
  // Kill.
  Watched(Sequence(owner.get()).Wait(0.1f).Call([&] { owner.reset(); }).Call(Note("too late")));
  Tenths(5);
  other.Kill();
  EXPECT_THAT(notes, IsEmpty());
  EXPECT_NEAR(value, 1 / 3.0f, 1e-3f);
}

TEST_F(TweenTest, CallbacksMayKillAndMakeTweens) {
  const Sequence sequence(owner.get());
  sequence.Call([&] {
    // These tweens are added while the sequence is being run. They have no delay, yet they first
    // run in the next frame, so the value is still 0 after one step.
    for (int i = 0; i < 100; ++i) tween::After(owner.get(), 0, [&] { ++value; });
    sequence.Kill();
  });
  sequence.Call(Note("killed before this"));
  Step();
  EXPECT_EQ(value, 0);
  Step();
  EXPECT_EQ(value, 100);
  EXPECT_THAT(notes, IsEmpty());
}

TEST_F(TweenTest, ASetterThatThrowsEndsOnlyItsTweenAndIsLoggedOnce) {
  Watched(tween::Value(owner.get(), 0.0f, 1.0f, 1, [](float) { throw std::runtime_error("jammed"); }));
  Count(1, 0.3f);
  // The throwing tween would last a full second, so three frames with a single error show that the
  // first throw ended it.
  Tenths(3);
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("jammed")));
  EXPECT_THAT(notes, ElementsAre("end", "resumed"));
  EXPECT_EQ(value, 1);
}

}  // namespace
}  // namespace engine
