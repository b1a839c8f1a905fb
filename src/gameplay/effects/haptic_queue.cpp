/*
 * Keeps requested pulses in a bounded queue that a single task plays in order, with a gap after
 * each. A request starts that task only when none is running.
 */
#include "gameplay/effects/haptic_queue.h"

#include "engine/core/time.h"
#include "engine/platform/haptics.h"

namespace gameplay {

namespace {

std::unique_ptr<HapticCommand> CommandFor(ImpactValue impact) {
  if (impact == ImpactValue::ImpactHeavy) return HapticCommandFactory::Create<HeavyHapticCommand>();
  if (impact == ImpactValue::ImpactMedium) return HapticCommandFactory::Create<MediumHapticCommand>();
  return HapticCommandFactory::Create<LightHapticCommand>();
}

}  // namespace

void VibrationsWrapper::Vibrate(ImpactValue impact) {
  if (!IsHapticActive()) return;
  auto& haptics = engine::Global<engine::Haptics>();
  switch (impact) {
    case ImpactValue::ImpactLight: return haptics.Play(engine::HapticImpact::Light);
    case ImpactValue::ImpactMedium: return haptics.Play(engine::HapticImpact::Medium);
    case ImpactValue::ImpactHeavy: return haptics.Play(engine::HapticImpact::Heavy);
  }
}

void HapticQueue::Enqueue(ImpactValue impact) {
  // The map keeps one command per impact for good, so the bare pointers in the queue stay valid.
  std::unique_ptr<HapticCommand>& command = existCommands[impact];
  if (!command) command = CommandFor(impact);
  // With a limit of 2, a fourth request finds 3 > 2 and pushes out the oldest.
  if (!hapticQueue.empty() && std::ssize(hapticQueue) > MaxQueueLength) hapticQueue.pop_front();
  hapticQueue.push_back(command.get());
  if (!observeTask.IsRunning()) observeTask = Start(ObserveQueue());
}

engine::Task HapticQueue::ObserveQueue() {
  while (!hapticQueue.empty()) {
    const HapticCommand* command = hapticQueue.front();
    hapticQueue.pop_front();
    command->Execute();
    // Waiting after the last pulse too makes a request within the gap join this task instead of
    // playing early.
    co_await engine::RealSeconds(std::max(HapticDelay, engine::Time::Delta()));
  }
}

}  // namespace gameplay
