/*
 * Runs coroutines as routines, each a chain of tasks that await one another and are resumed from
 * the innermost. A timed wait notes its kind and wake time in the routine for `Scheduler::Run` to
 * compare with the clocks, while other awaitables wake it through a `Resumer`. Owners are checked
 * when a routine resumes and when control passes between its tasks. `Sweep` removes the routines
 * that have ended or lost an owner.
 */
#include "engine/core/task.h"

#include "engine/core/global.h"
#include "engine/core/internal/clocks.h"
#include "engine/core/internal/scheduler.h"
#include "engine/core/log.h"

namespace engine {

using detail::PromiseBase;
using detail::RoutineState;
using WaitKind = detail::TimedWait::Kind;

namespace {

bool IsDue(const RoutineState& routine, Scheduler::Moment moment, const Clocks& clocks) {
  using enum Scheduler::Moment;
  // Even a wait of 0 seconds lasts until a later frame.
  const bool inLaterFrame = moment == AfterFrameCallbacks && clocks.frame > routine.waitFrame;
  switch (*routine.waitsFor) {
    case WaitKind::Frame: return inLaterFrame;
    case WaitKind::EndOfFrame: return moment == EndOfFrame;
    case WaitKind::FixedStep: return moment == AfterFixedStep;
    case WaitKind::Seconds: return inLaterFrame && clocks.now + kTimeSlack >= routine.wakeTime;
    case WaitKind::RealSeconds: return inLaterFrame && clocks.unscaledNow + kTimeSlack >= routine.wakeTime;
  }
  return false;
}

}  // namespace

std::coroutine_handle<> PromiseBase::Enter(PromiseBase& awaiting) {
  caller = &awaiting;
  routine = awaiting.routine;
  routine->innermost = this;
  // With an owner gone, the no-op handle returns control to `Resume` and leaves the routine
  // suspended for `Sweep` to abandon.
  return routine->HasOwners() ? handle : std::noop_coroutine();
}

std::coroutine_handle<> PromiseBase::Leave() noexcept {
  if (!caller) return std::noop_coroutine();
  routine->innermost = caller;
  return routine->HasOwners() ? caller->handle : std::noop_coroutine();
}

void detail::TimedWait::Suspend(PromiseBase& promise) const {
  const Clocks& clocks = Global<Clocks>();
  RoutineState& routine = *promise.routine;
  routine.waitsFor = kind;
  routine.waitFrame = clocks.frame;
  routine.waitPass = Global<Scheduler>().pass;
  routine.wakeTime = (kind == Kind::RealSeconds ? clocks.unscaledNow : clocks.now) + seconds;
}

RoutineState::RoutineState(Life owner, Task started)
    : owner(owner), task(std::move(started)), innermost(task->promise) {
  innermost->routine = this;
}

bool RoutineState::HasOwners() const {
  for (const PromiseBase* promise = innermost; promise; promise = promise->caller) {
    if (promise->self && !promise->self->IsAlive()) return false;
  }
  return owner.IsAlive();
}

void RoutineState::Resume() {
  if (!task || executing) return;
  if (!HasOwners()) return Abandon();

  const auto kept = shared_from_this();
  // Outdates the resumers of the wait that ends here: one made at count 4 works while the count is
  // 4, and a second call finds 5 and does nothing.
  ++waitCount;
  waitsFor.reset();
  executing = true;
  innermost->handle.resume();
  executing = false;
  if (stopped || task->promise->handle.done()) Finish();
}

void RoutineState::Stop() {
  stopped = true;
  // A running coroutine must not be destroyed, so in that case only the flag is set, and `Resume`
  // finishes the routine once control comes back.
  if (task && !executing) Finish();
}

void RoutineState::Finish() {
  if (const std::exception_ptr failure = task->promise->failure) Guarded([&] { std::rethrow_exception(failure); });
  // Waiters are taken before `Abandon` and resumed after it, so they find this routine no longer
  // running. They are dropped if its owner is gone.
  const std::vector<Resumer> toResume = owner.IsAlive() ? std::move(waiters) : std::vector<Resumer>();
  Abandon();
  for (const Resumer& waiter : toResume) waiter.Resume();
}

void RoutineState::Abandon() {
  innermost = nullptr;
  waitsFor.reset();
  // Moved out first: the destructors of the tasks' locals may look at this routine.
  std::exchange(task, std::nullopt);
}

Resumer::Resumer(RoutineState& routine) : routine(routine.weak_from_this()), wait(routine.waitCount) {}

void Resumer::Resume() const {
  const auto locked = routine.lock();
  if (locked && locked->waitCount == wait) locked->Resume();
}

bool Routine::IsRunning() const {
  const auto routine = state.lock();
  return routine && routine->task && !routine->stopped && routine->HasOwners();
}

void Routine::Stop() {
  if (const auto routine = state.lock()) routine->Stop();
}

void Routine::AddWaiter(Resumer waiter) const { state.lock()->waiters.push_back(std::move(waiter)); }

Routine Object::Start(Task task) { return Global<Scheduler>().Start(GetLife(), std::move(task)); }

Routine Scheduler::Start(Life owner, Task task) {
  // Copies the pointer instead of referring to the list, which may grow when the first run starts
  // more routines.
  const auto routine = routines.emplace_back(std::make_shared<RoutineState>(owner, std::move(task)));
  routine->Resume();
  return Routine(routine);
}

void Scheduler::Run(Moment moment) {
  const Clocks& clocks = Global<Clocks>();
  ++pass;
  // The count is fixed up front, so routines started during this pass are not visited by it.
  for (std::size_t i = 0, count = routines.size(); i < count; ++i) {
    RoutineState& routine = *routines[i];
    // A wait begun in pass 7 needs pass 8 or later, so a routine that was woken and waits again
    // during this pass is left alone.
    if (routine.waitsFor && routine.waitPass < pass && IsDue(routine, moment, clocks)) routine.Resume();
  }
}

void Scheduler::Sweep() {
  for (std::size_t i = 0; i < routines.size(); ++i) {
    // Abandoning runs the destructors of the tasks' locals, which may start routines, so the loop
    // rereads the size and entries are erased only afterwards.
    if (routines[i]->task && !routines[i]->HasOwners()) routines[i]->Abandon();
  }
  std::erase_if(routines, [](const auto& routine) { return !routine->task; });
}

void Scheduler::Clear() {
  for (std::size_t i = 0; i < routines.size(); ++i) routines[i]->Abandon();
  routines.clear();
}

}  // namespace engine
