/*
 * Routes touches to the drill and the hook, and what these two report to the elemental effects. A
 * touch becomes a ray from the camera, and `TryUseWeapon` picks one action from what the ray hits
 * and what the hook holds. When a weapon touches a target, `ApplyElements` looks for the enemy
 * behind it and uses the abilities of that weapon, or those of the event once an event step has
 * started. `Inject` must run before `StartLevel`, which may be called again for later levels.
 */
#include "gameplay/weapons/weapons_controller.h"

#include "engine/inject/container.h"
#include "engine/render/camera.h"
#include "gameplay/enemies/hostile_npc.h"
#include "gameplay/hitboxes/ragdoll_hitbox.h"
#include "gameplay/player/base_player_controller.h"
#include "gameplay/player/camera_controller.h"
#include "gameplay/weapons/drill_controller.h"
#include "gameplay/weapons/drill_view.h"
#include "gameplay/weapons/elemental_effects.h"
#include "gameplay/weapons/hook_controller.h"
#include "gameplay/weapons/hook_view.h"

namespace gameplay {

void WeaponsController::Inject(engine::Container& container) {
  input = container.Resolve<GameInputController>();
  player = container.Resolve<IBasePlayerController>();
  drill = container.Resolve<DrillController>();
  hook = container.Resolve<HookController>();
  cameraController = container.Resolve<CameraController>();
  signalBus = container.Resolve<engine::SignalBus>();
  elements = container.Create<ElementalEffects>();
}

void WeaponsController::Initialize() { layerMask = BaseWeaponController::TouchLayers(); }

void WeaponsController::StartLevel() {
  SubscribeAll();
  CheckWeaponsAbility();
}

void WeaponsController::SubscribeAll() {
  EnableInput();
  // `exchange` returns the former flag, so a second `StartLevel` renews the input but does not add
  // these listeners again, which would apply the elements twice for one touch.
  if (std::exchange(subscribed, true)) return;
  drill->OnTouchHittedObject.Add(this, &WeaponsController::ProcessTouchHittedObject);
  hook->OnTouchHookedObject.Add(this, &WeaponsController::ProcessTouchHoockedObject);
  signalBus->Subscribe<EventStepStartedSignal>(this, &WeaponsController::OnEventStepStarted);
  signalBus->Subscribe(this, &WeaponsController::ProcessShowUpgradeVFXSignal);
}

// Touches

void WeaponsController::EnableInput() {
  // Removing first keeps one listener for each event however often input is enabled; it also stops
  // a running drill.
  DisableInput();
  input->OnTouchStarted.Add(this, &WeaponsController::ProcessTouchStart);
  input->OnTouchFinished.Add(this, &WeaponsController::ProcessTouchEnd);
}

void WeaponsController::DisableInput() {
  input->OnTouchStarted.Remove(this, &WeaponsController::ProcessTouchStart);
  input->OnTouchFinished.Remove(this, &WeaponsController::ProcessTouchEnd);
  ProcessTouchEnd();
}

void WeaponsController::ProcessTouchStart(TouchData touch) {
  const engine::Ray ray = cameraController->Camera().ScreenPointToRay(touch.position);
  if (const auto hit = engine::Physics::Raycast(ray, engine::kInfinity, layerMask)) {
    TryUseWeapon(*hit, ray);
  } else {
    TryUseWeapon(ray);
  }
}

void WeaponsController::ProcessTouchEnd() {
  if (drill->Active()) drill->Deactivate();
}

void WeaponsController::TryUseWeapon(const engine::RaycastHit& hit, const engine::Ray& ray) {
  const bool holds = hook->HasAttachedObject();
  if (holds && hook->AttachObjectOwner() != EHitBoxOwner::NPC) return hook->ThrowAttachedObject(hit);
  // Measured from the player, not from the camera where the ray starts, and left squared: a point
  // 5 metres away is passed on as 25.
  const float sqrDistance = engine::LengthSquared(hit.point - player->Position());
  // A held `NPC` is not thrown until the drill has declined the hit, so the player can drill with
  // an enemy on the hook.
  if (drill->CanUse(hit, sqrDistance)) return drill->Activate(hit, ray);
  if (holds) return hook->ThrowAttachedObject(hit);
  if (hook->CanUse(hit, sqrDistance)) hook->Activate(hit, ray);
}

void WeaponsController::TryUseWeapon(const engine::Ray& ray) {
  constexpr float kSkyThrowDistance = 10;
  // With nothing hit there is no point to aim for, so one 10 metres along the ray serves.
  hook->ThrowAttachedObject(ray.PointAt(kSkyThrowDistance));
}

// Abilities

void WeaponsController::ProcessTouchHittedObject(IHit* target) {
  if (target && target->GetHitBoxOwner() == EHitBoxOwner::NPC) ApplyElements(drill->View(), *engine::AsObject(target));
}

void WeaponsController::ProcessTouchHoockedObject(IHookedObject* target) {
  const EHitBoxOwner owner = target ? target->GetHitBoxOwner() : EHitBoxOwner::None;
  // Bosses count here but not for the drill, whose handler takes `NPC` alone.
  if (owner == EHitBoxOwner::NPC || owner == EHitBoxOwner::Boss) ApplyElements(hook->View(), *engine::AsObject(target));
}

void WeaponsController::ApplyElements(const BaseWeapon& weapon, const engine::Object& target) {
  const auto* hitbox = dynamic_cast<const RagdollHitbox*>(&target);
  // The search goes from the hitbox's node up the hierarchy; a target that is no `RagdollHitbox`,
  // or finds no `HostileNPC` there, gets no elements.
  HostileNPC* npc = hitbox ? hitbox->GetNode()->GetInParents<HostileNPC>() : nullptr;
  if (!npc) return;
  if (isEventLevel) {
    elements->TryUseAbilities(*npc);
  } else {
    elements->UseAbility(weapon.GetAbilities(), *npc);
  }
}

void WeaponsController::CheckWeaponsAbility() {
  elements->CheckWeaponAbility(hook->View().GetAbilities());
  elements->CheckWeaponAbility(drill->View().GetAbilities());
}

void WeaponsController::OnEventStepStarted() {
  // Stays set from the first event step on, so `ApplyElements` no longer asks the weapons for
  // their abilities.
  isEventLevel = true;
  elements->FetchEventAbilities();
}

void WeaponsController::ProcessShowUpgradeVFXSignal(const ShowUpgradeVFXSignal& signal) {
  switch (signal.AbilityType) {
    case EAbilityType::IncreasedHookSpeed:
    case EAbilityType::IncreasedMaxDistanceHook: return hook->ShowUpgradeVFX();
    case EAbilityType::IncreaseDrillDamage:
    case EAbilityType::IncreasedOverheatTime: return drill->ShowUpgradeVFX();
    default: return;
  }
}

}  // namespace gameplay
