/*
 * Builds the timer and frame streams out of routines. Subscribing starts a `Tick` routine on the
 * owner and returns a subscription that shares its state, which the routine checks before each
 * value and before waiting again.
 */
#include "engine/core/reactive.h"

#include "engine/core/task.h"

namespace engine {
namespace {

using Ticks = Observable<std::int64_t>;
enum class Repeats { No, Yes };

Task Tick(detail::TimedWait wait, Repeats repeats, std::shared_ptr<Subscription::State> state,
          Ticks::Observer observer) {
  std::int64_t count = 0;
  do {
    // The wait is measured from the frame it begins in: an `Interval` of 1 second that resumes
    // late at 1.02 is next due at 2.02, not 2.
    co_await wait;
    if (state->IsActive()) observer(count++);
  } while (repeats == Repeats::Yes && state->IsActive());
}

Ticks TicksAfter(detail::TimedWait wait, Repeats repeats) {
  return Ticks([wait, repeats](Object& owner, Ticks::Observer observer) {
    const auto state = std::make_shared<Subscription::State>();
    state->owner = owner.GetLife();
    owner.Start(Tick(wait, repeats, state, std::move(observer)));
    return Subscription(state);
  });
}

detail::TimedWait WaitOn(Clock clock, float seconds) {
  return clock == Clock::Scaled ? Seconds(seconds) : RealSeconds(seconds);
}

}  // namespace

Ticks Timer(float seconds, Clock clock) { return TicksAfter(WaitOn(clock, seconds), Repeats::No); }
Ticks Interval(float seconds, Clock clock) { return TicksAfter(WaitOn(clock, seconds), Repeats::Yes); }
Ticks OnNextFrame() { return TicksAfter(NextFrame(), Repeats::No); }
Ticks OnEveryFrame() { return TicksAfter(NextFrame(), Repeats::Yes); }

}  // namespace engine
