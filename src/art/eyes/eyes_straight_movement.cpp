/*
 * Blends from the focus position captured at the start to the target, which is read afresh each
 * step.
 */
#include "art/eyes/eyes_straight_movement.h"

namespace art {

void EyesStraightMovement::OnStartMovement() {
  KillMovement();
  movement = StartWhileActive(DoProgress(settings->MovementDuration(), [this, from = handler->FocusPos()](float t) {
    currFocusPos = engine::Lerp(from, targetFocusPos, settings->EvaluateMovement(t));
  }));
}

}  // namespace art
