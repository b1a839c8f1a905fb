/*
 * Answers, as JSON, what a player could touch in the loaded level and how that player is doing.
 * The targets start as the colliders round the player; those that can be hit or hooked are kept if
 * some pixel can be found where a touch really lands on them. The weapons then judge that same
 * touch, so the pixel, the distance and the verdicts in an entry belong together. The level is
 * looked up afresh for each answer, and without one the targets are an empty array and the player
 * is null.
 */
#include <nlohmann/json.hpp>

#include "engine/inject/container.h"
#include "engine/render/camera.h"
#include "engine/ui/event_system.h"
#include "gameplay/enemies/shooting/bullet.h"
#include "gameplay/level/level_controller.h"
#include "gameplay/level/triggerable.h"
#include "gameplay/player/base_player_controller.h"
#include "gameplay/player/camera_controller.h"
#include "gameplay/player/player_health.h"
#include "gameplay/util/global_date.h"
#include "gameplay/weapons/drill_controller.h"
#include "gameplay/weapons/drill_view.h"
#include "gameplay/weapons/hook_controller.h"
#include "gameplay/weapons/hook_view.h"
#include "playtest/features.h"
#include "playtest/session.h"

namespace playtest {
namespace {

using gameplay::IHit;
using gameplay::IHookedObject;

/// Metres. Beyond this a figure is too small to touch.
constexpr float kSightRange = 40;

/// The services of the loaded level.
struct Level {
  // The first scene whose container knows a player controller counts as the level, so other scenes
  // may be loaded beside it. Gives nothing when there is none.
  static std::optional<Level> Find() {
    for (const engine::Scene* scene : engine::Scenes::All()) {
      if (scene->GetContainer().TryResolve<gameplay::IBasePlayerController>()) return Level(scene->GetContainer());
    }
    return std::nullopt;
  }

  // Everything but the rooms is dereferenced at once and so must be there. The members are
  // references, so a Level must not outlive its scene; the callers here make a new one for each
  // answer.
  explicit Level(engine::Container& container)
      : player(*container.Resolve<gameplay::IBasePlayerController>()),
        health(*container.Resolve<gameplay::IPlayerHealth>()),
        drill(*container.Resolve<gameplay::DrillController>()),
        hook(*container.Resolve<gameplay::HookController>()),
        camera(container.Resolve<gameplay::CameraController>()->Camera()),
        rooms(container.TryResolve<gameplay::LevelController>()) {}

  const gameplay::IBasePlayerController& player;
  const gameplay::IPlayerHealth& health;
  const gameplay::DrillController& drill;
  const gameplay::HookController& hook;
  const engine::Camera& camera;
  /// Null in an event level.
  const gameplay::LevelController* rooms;
};

struct Touch {
  engine::Vec2i pixel;
  engine::RaycastHit hit;
};

/// A touch on that point of the world, if it is on the screen, lands on that collider and no panel is in the way.
std::optional<Touch> TouchAt(const engine::Camera& camera, engine::Vec3 point, const engine::Collider& collider) {
  const engine::Vec3 projected = camera.WorldToScreenPoint(point);
  // A point behind the camera has a depth of zero or less, though its x and y may still look like
  // a place on the screen.
  if (projected.z <= 0 || !engine::Rect{{}, camera.PixelSize()}.Contains(projected)) return std::nullopt;
  // The ray goes through the middle of the whole pixel, not through the exact point, because that
  // is where a finger put on the reported pixel will land. An x of 100.8 becomes pixel 100 and is
  // tested at 100.5.
  const engine::Vec2i pixel = ToPixel(projected);
  const engine::Vec2 position = ToScreenPosition(pixel);
  const auto hit = engine::Physics::Raycast(camera.ScreenPointToRay(position), engine::kInfinity,
                                            gameplay::BaseWeaponController::TouchLayers());
  // The nearest hit must be this very collider, since another part in front would take the touch.
  // Anything of the interface at that position rules the touch out as well.
  if (!hit || hit->collider != &collider || !engine::EventSystem::RaycastAll(position).empty()) return std::nullopt;
  return Touch{pixel, *hit};
}

/// Tries the collider's middle, and then round it, in case something covers the middle.
std::optional<Touch> FindTouch(const engine::Camera& camera, const engine::Collider& collider) {
  // Shares of the half-size, along the camera's right and up. With extents of (1, 2, 1) and an
  // unturned camera, the second place lies 1.2 above the middle. A share of 0.6 stays well inside
  // the bounds, whose edges the shape itself may not fill.
  constexpr engine::Vec2 kPlaces[] = {{0, 0}, {0, 0.6f}, {0, -0.6f}, {0.6f, 0}, {-0.6f, 0}};
  const engine::Bounds bounds = collider.WorldBounds();
  for (const engine::Vec2& place : kPlaces) {
    const engine::Vec3 shift = camera.GetNode()->TransformDirection({place, 0}) * bounds.Extents();
    if (const auto touch = TouchAt(camera, bounds.Center() + shift, collider)) return touch;
  }
  return std::nullopt;
}

/// The enemy, bullet, obstacle or prop that a part belongs to.
const engine::Object& RootOf(const engine::Node& node, const engine::Object& part) {
  // A bullet is its own root even while it sits in its shooter's hand.
  if (node.Get<gameplay::Bullet>()) return part;
  // A part outside any container stands for itself.
  const auto* container = node.GetInParents<gameplay::TriggerableContainer>();
  return container ? *container : part;
}

// True while something still listens for this object to be triggered. One that has been triggered,
// or that has no listener, is not awaited. The monkey calls in the bot by this.
bool IsAwaited(const engine::Object& root) {
  const auto* triggerable = dynamic_cast<const gameplay::ITriggerable*>(&root);
  return triggerable && !triggerable->IsTriggered() && triggerable->OnTriggered.HasHandlers();
}

// Compares roots rather than colliders, so each part of a caught thing counts as held. With
// nothing on the hook the cast gives null and the answer is false.
bool IsHeld(const Level& level, const engine::Object& root) {
  const auto* held = dynamic_cast<const engine::Component*>(level.hook.AttachedObject());
  return held && &RootOf(*held->GetNode(), *held) == &root;
}

/// Null for a collider that is no target, or that no touch would land on.
Json Describe(const Level& level, const engine::Collider& collider) {
  const engine::Node& node = *collider.GetNode();
  const IHit* hittable = node.Get<IHit>();
  const IHookedObject* hookable = node.Get<IHookedObject>();
  // Either ability is enough: a thing that is no longer alive stays a target while it can be
  // hooked.
  if (!(hittable && hittable->Alive()) && !(hookable && hookable->CanHook())) return nullptr;
  const auto touch = FindTouch(level.camera, collider);
  if (!touch) return nullptr;

  // The check above leaves at least one of the two pointers set; the hittable one is preferred.
  const engine::Object& root = RootOf(node, hittable ? *engine::AsObject(hittable) : *engine::AsObject(hookable));
  // Measured to the touched point, not to the collider's middle. The weapons take the square: 9
  // for a distance of 3.
  const float distance = glm::distance(touch->hit.point, level.player.Position());
  return {{"id", collider.InstanceId()},
          {"root", root.InstanceId()},
          {"class", root.ClassName()},
          {"part", node.name},
          {"x", touch->pixel.x},
          {"y", touch->pixel.y},
          {"distance", distance},
          {"drill", level.drill.CanUse(touch->hit, distance * distance)},
          {"hook", level.hook.CanUse(touch->hit, distance * distance)},
          {"awaited", IsAwaited(root)},
          {"held", IsHeld(level, root)}};
}

Json Targets() {
  Json targets = Json::array();
  const auto level = Level::Find();
  if (!level) return targets;
  const engine::LayerMask layers = gameplay::BaseWeaponController::TouchLayers();
  // The sphere lies round the player, not the camera, so it also brings colliders out of view,
  // which TouchAt turns down. A figure with several colliders gives several entries that share a
  // root.
  for (const auto& collider : engine::Physics::OverlapSphere(level->player.Position(), kSightRange, layers)) {
    if (Json target = Describe(*level, *collider); !target.is_null()) targets.push_back(std::move(target));
  }
  return targets;
}

Json Player() {
  const auto level = Level::Find();
  if (!level) return nullptr;
  // Health is a share of the maximum, and 1 where the maximum is zero, which could not be divided
  // by. The room is 0 in an event level.
  return {{"alive", level->player.IsAlive()},
          {"health", level->health.MaxHealth() > 0 ? level->health.CurrentHealth() / level->health.MaxHealth() : 1},
          {"finished", level->player.HasReachedFinish()},
          {"room", level->rooms ? level->rooms->CurrentRoom() : 0},
          {"holding", level->hook.HasAttachedObject()},
          {"hookOut", level->hook.IsMoving()},
          {"hookOnBoss", level->hook.IsOnBoss()},
          {"hookReach", level->hook.View().Reach()},
          {"heat", level->drill.View().OverheatProgress()}};
}

}  // namespace

void AddCombatLook(Session& session) {
  session.AddLookField("targets", Targets);
  session.AddLookField("player", Player);
  session.AddLookField("paused", [] { return gameplay::GlobalDate::Get().gamePause; });
  session.AddLookField("tutorial", [] { return gameplay::GlobalDate::Get().tutorailIndex; });
}

}  // namespace playtest
