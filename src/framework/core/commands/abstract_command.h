#pragma once

#include <memory>

#include "engine/core/event.h"
#include "engine/core/object.h"

namespace framework {

/// An asynchronous step: started once, it reports its end and whether it succeeded, inside `Execute` or later.
class ICommand {
 public:
  virtual ~ICommand() = default;
  virtual void Execute() = 0;

  engine::Event<ICommand&, bool> Completed;
};

/// The base of every command. Commands are held by `std::shared_ptr`, and keep themselves alive from `Execute` until
/// the frame of their completion has ended, so whoever starts one may drop it. Nothing times out.
class AbstractCommand : public engine::Object, public ICommand, public std::enable_shared_from_this<AbstractCommand> {
 public:
  void Execute() final;

  /// True from the first completion on, whatever its result.
  bool IsCompleted() const { return completed; }

  /// Adds a handler to `Completed` that takes only the result.
  engine::Subscription Then(engine::Callback<bool> handler);

 protected:
  /// The command's own work.
  virtual void OnExecute() = 0;

  /// Raises `Completed`, every time it is called.
  void OnCompleted(bool result);
  /// `OnCompleted` as a callback, for a command that ends with the result of another step.
  engine::Callback<bool> Completion() { return {this, &AbstractCommand::OnCompleted}; }
  /// Executes another command, and completes with its result.
  void CompleteWith(AbstractCommand& other);

  /// `Execute` and `OnCompleted` call these. A command needs them itself only if it works on after completing, or
  /// gives up without completing.
  void KeepAlive();
  void Release();

 private:
  bool completed = false;
};

}  // namespace framework
