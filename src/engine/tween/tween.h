#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/task.h"
#include "engine/tween/ease.h"

namespace engine {

class TweenState;

enum class Loop {
  Restart,
  Yoyo,         ///< Every second pass plays backwards.
  Incremental,  ///< Each pass starts where the last one ended, and goes as far again.
};

/// A handle to a change over time; tweens.h has the functions that make one. It plays by itself from the next tween
/// update on, so set it up in the statement that makes it:
///
///   flight = tween::Move(this, claw, goal, speed).AtSpeed().Eased(Ease::Linear).InFixedSteps();
///   co_await flight;
///
/// Dropping a handle changes nothing, and every call on an empty or finished one does nothing. Awaiting it waits
/// until it has completed or been killed. When its owner goes, it ends silently: no callback, no resumption, so its
/// callbacks may capture the owner. When only its target goes, it is killed.
class Tween {
 public:
  using Action = std::function<void()>;
  static constexpr int kForever = -1;

  Tween() = default;
  explicit Tween(std::weak_ptr<TweenState> state) : state(std::move(state)) {}

  /// `OutQuad` unless set. The parts of a sequence keep their own.
  Tween Eased(Ease ease) const;
  /// Waits once, before the first pass. A starting value that was not given is read after the wait.
  Tween Delayed(float seconds) const;
  Tween Looped(int passes = kForever, Loop loop = Loop::Restart) const;
  /// Takes the tween's seconds as a speed instead, in units (or degrees) a second. Not for a part of a sequence.
  Tween AtSpeed() const;
  /// Runs on real time, whatever the time scale.
  Tween Unscaled() const;
  /// Advances with each fixed step, just before physics.
  Tween InFixedSteps() const;
  /// What it changes. Pose tweens have their node as target already.
  Tween Targeting(const Object* target) const;
  /// An id for `tween::KillAll`.
  Tween Tagged(const Object* id) const;
  Tween Tagged(std::string id) const;

  // Each of these replaces the callback set before.
  /// When the delay is over, before the first change.
  Tween OnStart(Action action) const;
  /// After every change.
  Tween OnUpdate(Action action) const;
  /// When the last pass has played to its end.
  Tween OnComplete(Action action) const;
  /// When it has completed or been killed; for a part of a sequence, when the whole sequence has.
  Tween OnEnd(Action action) const;

  bool IsActive() const;
  /// Ends it where it is, without completing. `OnEnd` runs and whoever awaits it resumes, inside this call.
  void Kill() const;

  bool await_ready() const { return !IsActive(); }
  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> handle) const {
    AddWaiter(Resumer(handle));
  }
  void await_resume() const {}

 protected:
  std::weak_ptr<TweenState> state;

 private:
  friend class Sequence;
  template <class F>
  Tween Change(F change) const;
  void AddWaiter(Resumer waiter) const;
};

/// Tweens, pauses and calls on one timeline, which is itself a tween. Add the parts first, then set up the whole:
///
///   Sequence(this).Wait(0.2f).Append(tween::Scale(this, card, Vec3(1), 0.3f)).Call([this] { Open(); }).Unscaled();
///
/// A part must be new and fully set up when it is added, and cannot loop for ever. It runs on the sequence's clock,
/// reads its starting value when its turn first comes, and is not found by `tween::KillAll`.
class Sequence : public Tween {
 public:
  Sequence() = default;
  explicit Sequence(const Object* owner);

  /// Starts the part when all that was added before it has ended.
  Sequence Append(const Tween& part) const;
  /// Starts the part together with the one appended last.
  Sequence Join(const Tween& part) const;
  Sequence Wait(float seconds) const;
  /// Calls it on every forward pass.
  Sequence Call(Action action) const;

 private:
  Sequence Add(const Tween& part, bool joined) const;
};

}  // namespace engine
