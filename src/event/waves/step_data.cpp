/*
 * Names a step content's fields for reading and finds the component that stands for its element
 * before anything is spawned.
 */
#include "event/waves/step_data.h"

#include "gameplay/enemies/path_view.h"
#include "gameplay/level/triggerable.h"

namespace event {

void StepContent::Describe(engine::Fields& fields) {
  fields("SpawnDelay", SpawnDelay);
  fields("Triggerable", Triggerable);
  fields("Placed", Placed);
  fields("Path", Path);
  fields("SpawnPoint", SpawnPoint);
  fields("OnlyInitialize", OnlyInitialize);
  fields("StageCount", StageCount);
}

gameplay::TriggerableContainer* StepContent::Source() const {
  if (OnlyInitialize) return Placed;
  // Asking the template's prototype tells the kind of element without creating one; without a
  // template the answer is null.
  return Triggerable ? Triggerable->Prototype().Get<gameplay::TriggerableContainer>() : nullptr;
}

}  // namespace event
