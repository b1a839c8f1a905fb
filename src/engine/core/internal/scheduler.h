#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/task.h"

namespace engine {

/// One started task, together with the chain of tasks that it is awaiting.
struct detail::RoutineState : std::enable_shared_from_this<RoutineState> {
  RoutineState(Life owner, Task task);

  /// Runs the innermost task to its next wait.
  void Resume();
  void Stop();
  /// Whether the owner, and the object of every method in the chain, still exists.
  bool HasOwners() const;
  /// Destroys the tasks without telling anybody.
  void Abandon();

  Life owner;
  std::optional<Task> task;  ///< Empty once the routine has ended.
  PromiseBase* innermost = nullptr;
  bool executing = false;
  bool stopped = false;
  std::vector<Resumer> waiters;

  unsigned waitCount = 0;
  /// Empty while it waits for something that will resume it.
  std::optional<TimedWait::Kind> waitsFor;
  std::int64_t waitFrame = 0;
  std::uint64_t waitPass = 0;
  double wakeTime = 0;

 private:
  void Finish();
};

/// Owns the routines and resumes those whose waits are over, in the order they were started.
class Scheduler {
 public:
  enum class Moment { AfterFixedStep, AfterFrameCallbacks, EndOfFrame };

  ~Scheduler() { Clear(); }

  Routine Start(Life owner, Task task);
  void Run(Moment moment);
  /// Frees the routines that have ended or lost an owner.
  void Sweep();
  void Clear();

  /// Counts the calls of `Run`. A wait never ends in the pass in which it began.
  std::uint64_t pass = 0;

 private:
  std::vector<std::shared_ptr<detail::RoutineState>> routines;
};

}  // namespace engine
