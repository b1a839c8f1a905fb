/*
 * Checks what happens to references, event handlers, routines, timers and globals when an object
 * or the engine they belong to goes away. Two Listener objects write what reaches them into their
 * own lists, and the tests destroy one, stop its routines or dispose its subscriptions, then step
 * frames and compare the lists. Errors thrown inside handlers and routines are expected in the
 * log, not in the caller.
 */
#include "engine/core/future.h"
#include "engine/core/global.h"
#include "engine/core/reactive.h"
#include "engine/scene/component.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Listener : Object {
  void Hear(int value) { heard.push_back(value); }

  TaskOf<int> AnswerAfter(float seconds) {
    co_await Seconds(seconds);
    heard.push_back(-1);
    co_return 42;
  }
  // The awaited routine belongs to the other listener, which notes -1 in its own list, while the
  // 42 it returns is noted here.
  Task Ask(Listener* other) { Hear(co_await other->AnswerAfter(0.1f)); }
  // The 1 shows that the wait ended and the owner was still there to be resumed.
  Task Await(auto awaited) {
    co_await awaited;
    Hear(1);
  }
  Task Throw() {
    co_await NextFrame();
    throw std::runtime_error("broken routine");
  }

  std::vector<int> heard;
};

class Lifetime : public testing_support::EngineTest {
 protected:
  std::unique_ptr<Listener> first = std::make_unique<Listener>();
  std::unique_ptr<Listener> second = std::make_unique<Listener>();
};

TEST_F(Lifetime, RefToAnInterfaceEmptiesAndIsNotRevivedByTheNextObject) {
  struct IThing {
    virtual ~IThing() = default;
  };
  struct Thing : Object, IThing {};
  auto thing = std::make_unique<Thing>();
  const Ref<IThing> ref = static_cast<IThing*>(thing.get());
  EXPECT_TRUE(ref.As<Thing>());
  thing.reset();
  // The new object may get the address of the old one, so the reference has to tell them apart by
  // more than the address.
  thing = std::make_unique<Thing>();
  EXPECT_FALSE(ref);
  EXPECT_THROW(*ref, EmptyReference);
}

TEST_F(Lifetime, HandlerAddedTwiceRunsTwiceAndIsRemovedOneAtATime) {
  Event<int> event;
  event.Add(first.get(), &Listener::Hear);
  event.Add(first.get(), &Listener::Hear);
  event.Raise(1);
  EXPECT_FALSE(event.Remove(second.get(), &Listener::Hear));
  EXPECT_TRUE(event.Remove(first.get(), &Listener::Hear));
  event.Raise(2);
  EXPECT_THAT(first->heard, ElementsAre(1, 1, 2));
}

TEST_F(Lifetime, DeliverySurvivesWhateverAHandlerDoes) {
  auto event = std::make_unique<Event<int>>();
  Subscription disposed;
  // This first handler changes the list while it is being walked. The handler it adds is too late
  // for this value, the second loses its owner, the third is disposed, and the event itself is
  // destroyed before the throw. Only the fourth is left to hear 7.
  event->Add(first.get(), [&] {
    event->Add(first.get(), &Listener::Hear);
    second.reset();
    disposed.Dispose();
    event.reset();
    throw std::runtime_error("broken handler");
  });
  event->Add(second.get(), &Listener::Hear);
  disposed = event->Add(first.get(), &Listener::Hear);
  event->Add(first.get(), &Listener::Hear);

  event->Raise(7);
  EXPECT_THAT(first->heard, ElementsAre(7));
  EXPECT_THAT(log.TakeErrors(), ElementsAre("broken handler"));
}

TEST_F(Lifetime, RoutinesAndTimersEndSilentlyWithTheirOwner) {
  const Future<int> never;
  first->Start(first->Await(Seconds(0.1f)));
  first->Start(first->Await(never));
  // The inner routine dies with first, and second is not resumed by that, unlike after Stop or an
  // exception.
  second->Start(second->Await(first->Start(first->Await(NextFrame()))));
  OnEveryFrame().Subscribe(first.get(), [listener = first.get()] { listener->Hear(0); });
  never.Then(first.get(), &Listener::Hear);

  first.reset();
  never.Complete(3);
  StepSeconds(1);
  EXPECT_THAT(second->heard, ElementsAre());
}

TEST_F(Lifetime, RoutineIsNotResumedIntoAnotherObjectThatIsGone) {
  first->Start(first->Ask(second.get()));
  StepSeconds(0.2f);
  EXPECT_THAT(first->heard, ElementsAre(42));

  const Routine routine = first->Start(first->Ask(second.get()));
  // The answer would come after 0.1 s, but its owner is gone before that. The asking routine ends
  // as well, so no second 42 is noted.
  second.reset();
  StepSeconds(0.2f);
  EXPECT_FALSE(routine.IsRunning());
  EXPECT_THAT(first->heard, ElementsAre(42));
}

TEST_F(Lifetime, StoppingOrFailingResumesWhoeverAwaitsTheRoutine) {
  Routine stopped = first->Start(first->Await(Seconds(5)));
  second->Start(second->Await(stopped));
  second->Start(second->Await(first->Start(first->Throw())));
  stopped.Stop();
  // Stop resumes the waiting routine at once, without a frame between. The throwing one needs a
  // step first, as it waits for the next frame.
  EXPECT_THAT(second->heard, ElementsAre(1));
  Step();
  EXPECT_THAT(second->heard, ElementsAre(1, 1));
  EXPECT_THAT(first->heard, ElementsAre());
  EXPECT_THAT(log.TakeErrors(), ElementsAre("broken routine"));
}

TEST_F(Lifetime, OnlyRealTimePassesWhileTheScaleIsZero) {
  Time::SetScale(0);
  first->Start(first->Await(Seconds(1)));
  first->Start(first->Await(NextFixedStep()));
  second->Start(second->Await(RealSeconds(1)));
  // A step is a thirtieth of a second, so one real second is reached on the 30th step and not on
  // the 29th.
  Step(29);
  EXPECT_THAT(second->heard, ElementsAre());
  Step();
  EXPECT_THAT(second->heard, ElementsAre(1));
  EXPECT_THAT(first->heard, ElementsAre());
}

TEST_F(Lifetime, StreamsGiveValuesUntilDisposed) {
  ReactiveProperty<int> coins(5);
  Subscription changes = coins.Subscribe(first.get(), &Listener::Hear);
  Subscription frames = OnEveryFrame().Subscribe(second.get(), &Listener::Hear);
  // 5 is both the starting value and the first one set, yet it is heard once.
  for (const int value : {5, 6}) coins.Set(value);
  Step(2);
  changes.Dispose();
  frames.Dispose();
  coins.Set(7);
  Step(2);
  EXPECT_THAT(first->heard, ElementsAre(5, 6));
  // The frame stream hands out a count that starts at 0 with the subscription.
  EXPECT_THAT(second->heard, ElementsAre(0, 1));
}

TEST_F(Lifetime, GlobalsStartAfreshAndAreNotRemadeDuringTeardown) {
  struct Counter {
    int value = 0;
  };
  struct LateUser {
    // Asks for a global while the old ones are being destroyed. Guarded turns the resulting
    // exception into the logged error checked below.
    ~LateUser() { Guarded(Global<Counter>); }
  };
  Global<LateUser>();
  Global<Counter>().value = 3;
  StartEngine();
  EXPECT_EQ(Global<Counter>().value, 0);
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("outside its engine's life")));
}

}  // namespace
}  // namespace engine
