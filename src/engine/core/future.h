#pragma once

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/task.h"

namespace engine {

/// A result that arrives later. Copies share it: the producer keeps one and calls `Complete`, the others await it or
/// leave a handler. Whoever waits goes on inside the `Complete` call.
template <class T>
class Future {
 public:
  bool IsDone() const { return state->result.has_value(); }
  /// Throws before the future is done.
  const T& Result() const { return state->result.value(); }

  /// Calls the handler with the result: at once if it is there already.
  template <class Owner, class F>
  void Then(Owner* owner, F handler) const {
    Callback<const T&> callback(owner, std::move(handler));
    if (IsDone()) return callback(Result());
    state->handlers.push_back(std::move(callback));
  }

  /// Only the first call counts.
  void Complete(T value) const {
    if (IsDone()) return;
    const auto kept = state;
    kept->result.emplace(std::move(value));
    for (const auto& handler : std::exchange(kept->handlers, {})) handler(*kept->result);
    for (const Resumer& waiter : std::exchange(kept->waiters, {})) waiter.Resume();
  }

  bool await_ready() const { return IsDone(); }
  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> handle) const {
    state->waiters.emplace_back(handle);
  }
  T await_resume() const { return Result(); }

 private:
  struct State {
    std::optional<T> result;
    std::vector<Callback<const T&>> handlers;
    std::vector<Resumer> waiters;
  };

  std::shared_ptr<State> state = std::make_shared<State>();
};

}  // namespace engine
