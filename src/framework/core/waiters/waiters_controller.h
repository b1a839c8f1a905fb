#pragma once

#include <memory>
#include <vector>

#include "framework/core/commands/macro_commands.h"
#include "framework/core/waiters/waiter.h"

namespace framework {

/// Collects every bound `IWaiter` and builds their sequence, once, in the order of `IOrder`.
class WaitersController final : public engine::Object, public IWaitersController {
 public:
  /// The id of a bound flag that says whether the sequence is built on injection; unbound, it is.
  static constexpr const char* AUTO_START_WAITERS_ID = "AutoStartWaiters";

  void Inject(engine::Container& container) override;
  std::shared_ptr<AbstractCommand> GetWaitersLoader() override;

 private:
  void Init();
  std::shared_ptr<AbstractCommand> CreateWaitersLoader();

  std::shared_ptr<AbstractCommand> m_waitersLoader;
  bool AutoStart = true;
  std::vector<engine::Ref<IWaiter>> Waiters;
  engine::Ref<MacroCommandsFactory> macroCommandsFactory;
};

}  // namespace framework
