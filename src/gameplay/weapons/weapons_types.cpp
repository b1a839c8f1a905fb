/*
 * Names the drill, hook and sleeve types to the registry in one place; their headers are included
 * because `Add` takes the types as template arguments.
 */
#include "gameplay/weapons/weapons_types.h"

#include "engine/assets/registry.h"
#include "gameplay/weapons/drill_controller.h"
#include "gameplay/weapons/drill_movement.h"
#include "gameplay/weapons/drill_skin_view.h"
#include "gameplay/weapons/drill_view.h"
#include "gameplay/weapons/hook_animation.h"
#include "gameplay/weapons/hook_skin_view.h"
#include "gameplay/weapons/hook_view.h"
#include "gameplay/weapons/telescopic_sleeve.h"

namespace gameplay {

void RegisterWeaponTypes(engine::Registry& registry) {
  registry.Add<DrillConfig, DrillView, DrillMovement, DrillSkinView, DrillAnimation, DrillAnimationPart,
               DrillAnimationEffect>();
  // `HookTrigger` and `TestCollision` come in through `hook_view.h`, which includes
  // `hook_trigger.h`.
  registry.Add<HookView, HookSkinView, HookAnimation, HookTrigger, TestCollision>();
  registry.Add<TelescopicSleeve>();
}

}  // namespace gameplay
