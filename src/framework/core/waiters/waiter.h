#pragma once

#include <memory>

#include "engine/assets/asset.h"
#include "framework/core/commands/abstract_command.h"

namespace framework {

/// A service that start-up waits for before it loads any data or module.
class IWaiter {
 public:
  virtual ~IWaiter() = default;
  /// Null when there is nothing to wait for.
  virtual std::shared_ptr<AbstractCommand> GetWaiter() = 0;
};

/// A waiter that is a config, listed in `CoreLoaderConfigs`.
class Waiting : public engine::Config, public IWaiter {};

class IWaitersController {
 public:
  virtual ~IWaitersController() = default;
  /// The commands of all waiters as one sequence, which the caller executes.
  virtual std::shared_ptr<AbstractCommand> GetWaitersLoader() = 0;
};

}  // namespace framework
