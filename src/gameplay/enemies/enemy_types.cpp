/*
 * Enters the component classes of enemies, and those of their hitboxes, gear, bullets and effects,
 * in the registry that the caller hands in. The classes travel only as template arguments, so a
 * new one takes an entry in one of these calls plus an include that defines it. The split into
 * several calls merely groups related classes.
 */
#include "gameplay/enemies/enemy_types.h"

#include "engine/assets/registry.h"
#include "gameplay/effects/death_hole_particle.h"
#include "gameplay/effects/finish_particle_controller.h"
#include "gameplay/effects/floor_controller.h"
#include "gameplay/effects/floor_hit.h"
#include "gameplay/effects/hole_drawer.h"
#include "gameplay/effects/vfx_controller.h"
#include "gameplay/enemies/behaviours/animator_behaviours.h"
#include "gameplay/enemies/boss/boss_npc.h"
#include "gameplay/enemies/boss/boss_world_info_widget.h"
#include "gameplay/enemies/emotion_view.h"
#include "gameplay/enemies/hostile_npc_with_shield.h"
#include "gameplay/enemies/npc_behaviour_settings.h"
#include "gameplay/enemies/npc_ui_controller.h"
#include "gameplay/enemies/path_view.h"
#include "gameplay/enemies/shooting/bullet.h"
#include "gameplay/enemies/shooting/hostile_shooting_npc.h"
#include "gameplay/enemies/shooting/shoot_controller.h"
#include "gameplay/hitboxes/armor_hitboxes.h"
#include "gameplay/hitboxes/attachable_gear.h"
#include "gameplay/hitboxes/connecting_points.h"
#include "gameplay/hitboxes/hitbox_settings.h"
#include "gameplay/hitboxes/shield_ragdoll_hitbox.h"

namespace gameplay {

void RegisterEnemyTypes(engine::Registry& registry) {
  // HostileNPC is listed next to the classes derived from it because it is a complete kind of its
  // own, with a default behaviour.
  registry
      .Add<HostileNPC, HostileMeleeNPC, HostileNPCWithShield, HostileMeleeNPCWithShield, HostileShootingNPC, BossNPC>();
  registry.Add<NpcBehaviourSettings, AttackFinishedAnimatorBehavior, HitReactionAnimatorBehaviour, PathView>();
  registry.Add<EmotionView, NpcUiController, BossWorldInfoWidget, Bullet, ShootController>();

  registry.Add<HitboxSettings, RagdollHitbox, ArmorRagdollHitbox, HookedArmorRagdollHitbox, ShieldRagdollHitbox>();
  registry.Add<AttachableGear, AttachableGearGlass, ConnectingPoints>();

  // FloorHit and FootFloorHit both appear, since HostileNPC searches its node for each type
  // separately.
  registry.Add<VfxController, EffectView, FloorController, FloorHit, FootFloorHit, FinishParticleController>();
  registry.Add<HoleDrawer, HoleSkinPart, DeathHoleParticleController>();
}

}  // namespace gameplay
