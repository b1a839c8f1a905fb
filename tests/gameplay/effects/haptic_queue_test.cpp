/*
 * Feeds impacts to the haptic queue, steps the engine and compares the names of the outputs that
 * were played. Reading the outputs also empties them, so the tests read once up front to drop
 * whatever came earlier.
 */
#include "gameplay/effects/haptic_queue.h"

#include <gmock/gmock.h>

#include "engine/platform/outputs.h"
#include "support/engine_test.h"

namespace gameplay {
namespace {

using testing::ElementsAre;
using HapticQueueTest = testing_support::EngineTest;

std::vector<std::string> Pulses() {
  std::vector<std::string> names;
  for (const auto& output : engine::Global<engine::Outputs>().Take()) names.push_back(output.name);
  return names;
}

TEST_F(HapticQueueTest, ABurstPlaysItsFirstAtOnceAndThenOnlyItsNewestThree) {
  Pulses();
  HapticQueue::EnqueueHaptic(ImpactValue::ImpactLight);
  // Ten requests arrive before a step: the light one plays at once, and of the nine left the last
  // three survive, so six mediums are dropped.
  for (int i = 0; i < 8; ++i) HapticQueue::EnqueueHaptic(ImpactValue::ImpactMedium);
  HapticQueue::EnqueueHaptic(ImpactValue::ImpactHeavy);
  Step();
  EXPECT_THAT(Pulses(), ElementsAre("light"));
  StepSeconds(1);
  EXPECT_THAT(Pulses(), ElementsAre("medium", "medium", "heavy"));

  // The queue is empty again, so this one plays without waiting for a step.
  HapticQueue::EnqueueHaptic(ImpactValue::ImpactLight);
  EXPECT_THAT(Pulses(), ElementsAre("light"));
}

TEST_F(HapticQueueTest, NothingIsFeltOrSavedUpWhileVibrationIsOff) {
  Pulses();
  VibrationsWrapper::SetHapticActive(false);
  for (int i = 0; i < 3; ++i) HapticQueue::EnqueueHaptic(ImpactValue::ImpactHeavy);
  StepSeconds(1);
  VibrationsWrapper::SetHapticActive(true);
  StepSeconds(1);
  EXPECT_THAT(Pulses(), ElementsAre());
}

}  // namespace
}  // namespace gameplay
