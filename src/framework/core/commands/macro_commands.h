#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "engine/inject/container.h"
#include "framework/core/commands/abstract_command.h"

namespace framework {

/// A command made of others, which it uses up as it runs. An empty one completes with true at once.
class MacroCommand : public AbstractCommand {
 public:
  /// `command` must not be null.
  virtual void Add(std::shared_ptr<ICommand> command) = 0;

 protected:
  void LogFailure(const ICommand& child, std::string_view kind) const;
};

/// Runs its children one after another, and stops at the first that fails.
class SequenceCommand final : public MacroCommand {
 public:
  using Factory = engine::Factory<SequenceCommand>;

  void Add(std::shared_ptr<ICommand> command) override { _commands.push_back(std::move(command)); }

 private:
  void OnExecute() override;
  void OnChildCompleted(ICommand& child, bool result);

  std::deque<std::shared_ptr<ICommand>> _commands;
};

/// Runs its children all at once. It completes with true when all have succeeded, and with false once for each that
/// fails; the others run on.
class ParallelCommand final : public MacroCommand {
 public:
  using Factory = engine::Factory<ParallelCommand>;

  void Add(std::shared_ptr<ICommand> command) override { _commands.push_back(std::move(command)); }

 private:
  void OnExecute() override;
  void OnChildCompleted(ICommand& child, bool result);

  std::vector<std::shared_ptr<ICommand>> _commands;
  int unfinished = 0;
};

enum class MacroCommandType { Sequence, Parallel };

class MacroCommandsFactory {
 public:
  virtual ~MacroCommandsFactory() = default;
  /// Null for a value that is neither type.
  virtual std::shared_ptr<MacroCommand> Create(MacroCommandType commandType) const = 0;
};

/// Makes each type of macro command through its own bound factory.
class CustomMacroCommandsFactory final : public engine::Object, public MacroCommandsFactory {
 public:
  void Inject(engine::Container& container) override;
  std::shared_ptr<MacroCommand> Create(MacroCommandType commandType) const override;

 private:
  engine::Ref<SequenceCommand::Factory> _sequenceCommandFactory;
  engine::Ref<ParallelCommand::Factory> _parallelCommandFactory;
};

}  // namespace framework
