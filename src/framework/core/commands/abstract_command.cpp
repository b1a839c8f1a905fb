/*
 * Runs a command while a global map holds a shared pointer to it, from `Execute` until completion
 * moves that pointer to the end of the frame. The map is used only while the engine runs.
 */
#include "framework/core/commands/abstract_command.h"

#include <map>

#include "engine/core/global.h"
#include "engine/engine.h"

namespace framework {
namespace {

/// The engine owns the running commands, so those that never complete still go at teardown.
struct RunningCommands {
  std::map<const AbstractCommand*, std::shared_ptr<AbstractCommand>> owned;
};

}  // namespace

void AbstractCommand::Execute() {
  const auto self = weak_from_this().lock();
  // Must come before `OnExecute`, which may complete at once: `Release` would find no entry, and
  // the finished command would then stay in the map.
  KeepAlive();
  OnExecute();
}

engine::Subscription AbstractCommand::Then(engine::Callback<bool> handler) {
  return Completed.Add(this, [handler = std::move(handler)](ICommand&, bool result) { handler(result); });
}

void AbstractCommand::OnCompleted(bool result) {
  const auto self = weak_from_this().lock();
  completed = true;
  // Released before the handlers run, so that one of them, or the code after this call, can use
  // `KeepAlive` again.
  Release();
  Completed.Raise(*this, result);
}

void AbstractCommand::CompleteWith(AbstractCommand& other) {
  // Subscribes first, since the other command may complete inside its `Execute`.
  other.Then(Completion());
  other.Execute();
}

void AbstractCommand::KeepAlive() {
  if (engine::Engine::IsRunning()) engine::Global<RunningCommands>().owned[this] = weak_from_this().lock();
}

void AbstractCommand::Release() {
  if (!engine::Engine::IsRunning()) return;
  auto entry = engine::Global<RunningCommands>().owned.extract(this);
  if (entry) engine::KeepUntilFrameEnd(std::move(entry.mapped()));
}

}  // namespace framework
