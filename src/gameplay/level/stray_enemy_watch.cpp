#include "gameplay/level/stray_enemy_watch.h"

#include "engine/core/time.h"
#include "engine/inject/container.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "gameplay/enemies/boss/boss_npc.h"
#include "gameplay/level/route_point.h"
#include "gameplay/player/camera_controller.h"
#include "gameplay/player/player_controller.h"
#include "gameplay/weapons/hook_view.h"

namespace gameplay {

namespace {

constexpr float kStuckSeconds = 3;
/// In metres. An enemy that gets further than this may still be on its way back.
constexpr float kStuckRadius = 1;

/// One that stands where the level put it is meant to be there. A boss is left alone: the dead zone would take all of
/// its stages at once.
bool IsAstray(const HostileNPC& npc) {
  const bool hasLeftItsPlace = npc.timeStartThrow > 0 || npc.behaviourData.isMoving;
  const bool isBoss = dynamic_cast<const BossNPC*>(&npc) != nullptr;
  return npc.IsAlive() && !isBoss && !npc.behaviourData.isHooked && hasLeftItsPlace;
}

}  // namespace

void StrayEnemyWatch::Inject(engine::Container& container) {
  player = container.Resolve<PlayerController>();
  cameraController = container.Resolve<CameraController>();
}

void StrayEnemyWatch::Tick() {
  if (!player->IsAlive() || !player->IsWaitingTriggers()) return strays.clear();
  for (const auto& container : player->CurrentRoutePoint()->triggerContainers) {
    if (HostileNPC* npc = container.As<HostileNPC>()) Watch(*npc);
  }
}

void StrayEnemyWatch::Watch(HostileNPC& npc) {
  if (!IsAstray(npc) || CanBeReached(npc)) {
    strays.erase(npc.InstanceId());
    return;
  }
  const Sighting now{npc.Position(), engine::Time::Now()};
  Sighting& first = strays.try_emplace(npc.InstanceId(), now).first->second;
  if (glm::distance(now.place, first.place) > kStuckRadius) first = now;
  if (now.since - first.since > kStuckSeconds) npc.KillByDeadZone();
}

bool StrayEnemyWatch::CanBeReached(const HostileNPC& npc) const {
  const engine::Camera& camera = cameraController->Camera();
  const engine::Vec3 eye = camera.GetNode()->Position();
  const engine::Vec3 hips = npc.LookAtPosition();
  const engine::Vec3 onScreen = camera.WorldToViewportPoint(hips);
  if (onScreen.z <= 0 || !engine::Rect{{0, 0}, {1, 1}}.Contains(onScreen)) return false;
  return glm::distance(eye, hips) <= player->HookView()->Reach() &&
         !engine::Physics::Linecast(eye, hips, engine::LayerMask::Of({"Environment"}));
}

}  // namespace gameplay
