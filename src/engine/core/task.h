#pragma once

#include <concepts>
#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "engine/core/object.h"

namespace engine {

class Resumer;

namespace detail {

struct RoutineState;

/// What all task coroutines keep, whatever they return.
struct PromiseBase {
  PromiseBase() = default;
  /// A task that is a method remembers its object, so that it is never resumed into a destroyed one.
  template <class Self, class... Rest>
    requires std::derived_from<std::remove_cvref_t<Self>, Object>
  explicit PromiseBase(Self& self, Rest&...) : self(self.GetLife()) {}

  struct FinalAwaiter {
    bool await_ready() noexcept { return false; }
    template <class Promise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> handle) noexcept {
      return handle.promise().Leave();
    }
    void await_resume() noexcept {}
  };

  std::suspend_always initial_suspend() noexcept { return {}; }
  FinalAwaiter final_suspend() noexcept { return {}; }
  void unhandled_exception() { failure = std::current_exception(); }

  /// Joins the routine of the task that awaits this one, and later hands it back. Both return what runs next.
  std::coroutine_handle<> Enter(PromiseBase& awaiting);
  std::coroutine_handle<> Leave() noexcept;

  std::optional<Life> self;
  std::coroutine_handle<> handle;
  RoutineState* routine = nullptr;
  PromiseBase* caller = nullptr;
  std::exception_ptr failure;
};

template <class T>
struct PromiseResult {
  void return_value(T value) { result.emplace(std::move(value)); }
  T Take() { return std::move(*result); }
  std::optional<T> result;
};

template <>
struct PromiseResult<void> {
  void return_void() {}
  void Take() {}
};

/// A wait that the scheduler ends by itself.
struct TimedWait {
  enum class Kind { Frame, EndOfFrame, FixedStep, Seconds, RealSeconds };

  bool await_ready() const { return false; }
  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> handle) const {
    Suspend(handle.promise());
  }
  void await_resume() const {}
  void Suspend(PromiseBase& promise) const;

  Kind kind = Kind::Frame;
  float seconds = 0;
};

}  // namespace detail

/// A coroutine that runs on the main thread. It does nothing until it is given to `Object::Start` or awaited by
/// another task, whose routine it then shares; its exceptions reach whoever awaits it.
///
/// A routine ends silently at its next wait once its owner is gone, or the object of any method it is inside. Take
/// parameters by value and write tasks as methods or functions: references and lambda captures dangle after a wait.
template <class T>
class [[nodiscard]] TaskOf {
 public:
  struct promise_type : detail::PromiseBase, detail::PromiseResult<T> {
    using PromiseBase::PromiseBase;
    TaskOf get_return_object() {
      handle = std::coroutine_handle<promise_type>::from_promise(*this);
      return TaskOf(this);
    }
  };

  TaskOf(TaskOf&& other) noexcept : promise(std::exchange(other.promise, nullptr)) {}
  TaskOf& operator=(TaskOf&& other) noexcept {
    std::swap(promise, other.promise);
    return *this;
  }
  ~TaskOf() {
    if (promise) promise->handle.destroy();
  }

  bool await_ready() const { return false; }
  template <class Promise>
  std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> awaiting) {
    return promise->Enter(awaiting.promise());
  }
  T await_resume() {
    if (promise->failure) std::rethrow_exception(promise->failure);
    return promise->Take();
  }

 private:
  friend struct detail::RoutineState;
  explicit TaskOf(promise_type* promise) : promise(promise) {}

  promise_type* promise;
};

/// Wakes a suspended task. This is how a class becomes awaitable:
///
///   template <class Promise>
///   void await_suspend(std::coroutine_handle<Promise> handle) { waiting.push_back(Resumer(handle)); }
class Resumer {
 public:
  Resumer() = default;
  template <class Promise>
  explicit Resumer(std::coroutine_handle<Promise> handle) : Resumer(*handle.promise().routine) {}

  /// Runs the task to its next wait, inside this call. Does nothing the second time, or if the routine has ended.
  void Resume() const;

 private:
  explicit Resumer(detail::RoutineState& routine);

  std::weak_ptr<detail::RoutineState> routine;
  unsigned wait = 0;
};

/// A handle to a started task. Dropping it changes nothing. Awaiting it waits until the task has finished, failed
/// or been stopped; like a tween, one that ends with its owner resumes nobody.
class Routine {
 public:
  Routine() = default;
  explicit Routine(std::weak_ptr<detail::RoutineState> state) : state(std::move(state)) {}

  bool IsRunning() const;
  /// A routine that stops itself runs on to its next wait.
  void Stop();

  bool await_ready() const { return !IsRunning(); }
  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> handle) const {
    AddWaiter(Resumer(handle));
  }
  void await_resume() const {}

 private:
  void AddWaiter(Resumer waiter) const;

  std::weak_ptr<detail::RoutineState> state;
};

/// Resumes in the next frame, after every `OnFrame`.
inline detail::TimedWait NextFrame() { return {detail::TimedWait::Kind::Frame}; }
/// Resumes once this frame has been drawn.
inline detail::TimedWait EndOfFrame() { return {detail::TimedWait::Kind::EndOfFrame}; }
/// Resumes after the next physics step and its contacts.
inline detail::TimedWait NextFixedStep() { return {detail::TimedWait::Kind::FixedStep}; }
/// Resume in the first later frame by which that much scaled, or unscaled, time has passed.
inline detail::TimedWait Seconds(float seconds) { return {detail::TimedWait::Kind::Seconds, seconds}; }
inline detail::TimedWait RealSeconds(float seconds) { return {detail::TimedWait::Kind::RealSeconds, seconds}; }

/// Asks `condition` at once and then every frame until it holds.
template <std::predicate Condition>
Task Until(Condition condition) {
  while (!condition()) co_await NextFrame();
}

}  // namespace engine
