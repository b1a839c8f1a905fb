/*
 * Fades the attack ring in and out and sets how full it is. The two are independent: the fill
 * changes whether or not the ring is showing.
 */
#include "gameplay/enemies/npc_ui_controller.h"

#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_tweens.h"

namespace gameplay {

using namespace engine;

void NpcUiController::Describe(Fields& fields) {
  fields("attackCG", attackCG);
  fields("fadeInOutDuration", fadeInOutDuration);
  fields("attackProgressImage", attackProgressImage);
}

void NpcUiController::ActivateAttack(bool isActive) {
  // Only a change of state starts a fade, so repeated calls do not restart it.
  if (std::exchange(activated, isActive) == isActive) return;
  tween::KillAll(this);
  attackCG->alpha = isActive ? 0 : 1;
  tween::Fade(this, attackCG, isActive ? 1 : 0, fadeInOutDuration).Tagged(this);
}

void NpcUiController::UpdateAttackProgress(float progress) { attackProgressImage->fillAmount = progress; }

}  // namespace gameplay
