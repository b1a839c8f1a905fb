/*
 * Enables at most one of four stroke images, picked by style and side.
 */
#include "event/ui/map/map_item_stroke.h"

#include "engine/assets/fields.h"
#include "engine/ui/image.h"

namespace event {

void MapItemStroke::Describe(engine::Fields& fields) {
  fields("doneStrokeLeft", doneStrokeLeft);
  fields("doneStrokeRight", doneStrokeRight);
  fields("currentStrokeLeft", currentStrokeLeft);
  fields("currentStrokeRight", currentStrokeRight);
}

void MapItemStroke::HideAll() { SetActiveRight(false, false, false); }

// All four images are written on each call, so no earlier choice stays lit: (true, false, true)
// leaves just doneStrokeRight on, and a false isActive turns everything off.
void MapItemStroke::SetActiveRight(bool isActive, bool isCurrent, bool isRight) {
  currentStrokeRight->SetEnabled(isActive && isCurrent && isRight);
  currentStrokeLeft->SetEnabled(isActive && isCurrent && !isRight);
  doneStrokeRight->SetEnabled(isActive && !isCurrent && isRight);
  doneStrokeLeft->SetEnabled(isActive && !isCurrent && !isRight);
}

}  // namespace event
