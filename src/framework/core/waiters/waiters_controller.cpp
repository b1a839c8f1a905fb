/*
 * Resolves the waiters and joins their commands into one sequence, which is built on first demand
 * and handed out again on later calls. It is only built here, not executed.
 */
#include "framework/core/waiters/waiters_controller.h"

#include "framework/core/waiters/order.h"

namespace framework {

void WaitersController::Inject(engine::Container& container) {
  AutoStart = container.TryResolveValue<bool>(AUTO_START_WAITERS_ID).value_or(true);
  Waiters = container.ResolveAll<IWaiter>();
  macroCommandsFactory = container.Resolve<MacroCommandsFactory>();
  // Comes last, since it may build the sequence from the waiters and the factory.
  Init();
}

void WaitersController::Init() {
  // The result is dropped on purpose: the call fills m_waitersLoader for later callers.
  if (AutoStart) GetWaitersLoader();
}

std::shared_ptr<AbstractCommand> WaitersController::GetWaitersLoader() {
  if (m_waitersLoader) {
    engine::LogInfo("Return existing waiter");
  } else {
    m_waitersLoader = CreateWaitersLoader();
  }
  return m_waitersLoader;
}

std::shared_ptr<AbstractCommand> WaitersController::CreateWaitersLoader() {
  auto sequence = macroCommandsFactory->Create(MacroCommandType::Sequence);
  OrderExtension::Sort(Waiters);
  for (const auto& waiter : Waiters) {
    if (auto command = waiter->GetWaiter()) sequence->Add(std::move(command));
  }
  return sequence;
}

}  // namespace framework
