/*
 * Turns all the fingers together between zero rotation and their own open rotations.
 */
#include "gameplay/weapons/hook_animation.h"

#include "engine/assets/fields.h"
#include "engine/scene/node.h"
#include "engine/tween/tweens.h"

namespace gameplay {

void HookAnimation::Describe(engine::Fields& fields) {
  fields("hookParts", hookParts);
  fields("openRotation", openRotation);
  fields("openTime", openTime);
  fields("closeTime", closeTime);
}

void HookAnimation::OnContentRead() {
  // SetOpen indexes openRotation by finger, so a shorter list would be read past its end. Spare
  // entries do no harm.
  if (openRotation.size() < hookParts.size()) throw engine::ContentError("every finger needs an openRotation");
}

void HookAnimation::SetOpen(bool open, float seconds) {
  // Asking for the state it is already in, or heading for, does not restart the turn.
  if (std::exchange(isOpen, open) == open) return;
  engine::tween::KillOwnedBy(this);
  for (std::size_t i = 0; i < hookParts.size(); ++i) {
    engine::tween::RotateLocal(this, hookParts[i], open ? openRotation[i] : engine::Quat(), seconds);
  }
}

}  // namespace gameplay
