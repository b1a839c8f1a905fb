/*
 * Chains commands through their `Completed` events. A sequence takes one child off its queue, and
 * that child's success calls `OnExecute` again for the next; a parallel group starts all its
 * children and strikes out those that succeed. Both subscribe before executing a child, because it
 * may complete at once.
 */
#include "framework/core/commands/macro_commands.h"

#include "engine/core/format.h"
#include "engine/core/log.h"

namespace framework {

void MacroCommand::LogFailure(const ICommand& child, std::string_view kind) const {
  engine::LogError("Error on execute command {0}. {1} command failed.", engine::ClassName(typeid(child)), kind);
}

void SequenceCommand::OnExecute() {
  if (_commands.empty()) return OnCompleted(true);
  // The queue gives the child up here, so this local pointer keeps it alive while it executes.
  const std::shared_ptr<ICommand> child = std::move(_commands.front());
  _commands.pop_front();
  child->Completed.Add(this, &SequenceCommand::OnChildCompleted);
  child->Execute();
}

void SequenceCommand::OnChildCompleted(ICommand& child, bool result) {
  child.Completed.Remove(this, &SequenceCommand::OnChildCompleted);
  if (result) return OnExecute();
  LogFailure(child, "Sequence");
  OnCompleted(false);
}

void ParallelCommand::OnExecute() {
  if (_commands.empty()) return OnCompleted(true);
  // Children that succeed at once are erased from `_commands` during the loop, so it walks a copy.
  const auto children = _commands;
  // The full count is set before the first start; otherwise an early child could bring it to zero
  // while others wait.
  unfinished = static_cast<int>(children.size());
  for (const auto& child : children) {
    child->Completed.Add(this, &ParallelCommand::OnChildCompleted);
    child->Execute();
  }
}

void ParallelCommand::OnChildCompleted(ICommand& child, bool result) {
  child.Completed.Remove(this, &ParallelCommand::OnChildCompleted);
  if (result) {
    // A failed child is never erased, so the list cannot become empty after a failure. If A
    // succeeds, B fails and C succeeds, B remains and the group reports false once, never true.
    std::erase_if(_commands, [&](const auto& command) { return command.get() == &child; });
    if (_commands.empty()) OnCompleted(true);
  } else {
    LogFailure(child, "Parallel");
    OnCompleted(false);
  }
  // After a failure the group has completed, but must still be there to hear the other children.
  --unfinished > 0 ? KeepAlive() : Release();
}

void CustomMacroCommandsFactory::Inject(engine::Container& container) {
  _sequenceCommandFactory = container.Resolve<SequenceCommand::Factory>();
  _parallelCommandFactory = container.Resolve<ParallelCommand::Factory>();
}

std::shared_ptr<MacroCommand> CustomMacroCommandsFactory::Create(MacroCommandType commandType) const {
  switch (commandType) {
    case MacroCommandType::Sequence: return _sequenceCommandFactory->Create();
    case MacroCommandType::Parallel: return _parallelCommandFactory->Create();
  }
  return nullptr;
}

}  // namespace framework
