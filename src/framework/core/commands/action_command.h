#pragma once

#include "engine/inject/container.h"
#include "framework/core/commands/abstract_command.h"

namespace framework {

/// Turns a callback-style step into a command. Without an action it never completes.
class ActionCommand final : public AbstractCommand {
 public:
  /// The action calls this with its result whenever its work ends.
  using Done = engine::Callback<bool>;
  using Action = engine::Callback<const Done&>;
  using Factory = engine::Factory<ActionCommand, Action>;

  explicit ActionCommand(Action action) : m_action(std::move(action)) {}

 private:
  void OnExecute() override { m_action(Completion()); }

  Action m_action;
};

}  // namespace framework
