/*
 * Works out afresh at each call whether a control listens, so changes to flags or groups count at
 * once.
 */
#include "engine/ui/control.h"

#include "engine/ui/internal/ui_tree.h"

namespace engine {

void Control::Describe(Fields& fields) {
  fields("interactable", interactable);
  fields("touchMargin", touchMargin);
}

bool Control::IsInteractable() const {
  return interactable && IsActiveAndEnabled() && internal::GroupState::At(GetNode()).interactable;
}

}  // namespace engine
