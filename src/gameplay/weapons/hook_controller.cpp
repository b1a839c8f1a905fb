#include "gameplay/weapons/hook_controller.h"

#include "engine/inject/container.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/rope.h"
#include "framework/modules/audio/audio_manager.h"
#include "framework/ui/ui_manager.h"
#include "gameplay/effects/haptic_queue.h"
#include "gameplay/enemies/hostile_npc.h"
#include "gameplay/player/base_player_controller.h"
#include "gameplay/util/tutorial.h"
#include "gameplay/weapons/hook_animation.h"
#include "gameplay/weapons/hook_skin_view.h"
#include "gameplay/weapons/hook_view.h"

namespace gameplay {

namespace {

constexpr float kRestRopeLength = 0.25f;
/// Of the distance between its ends, so that it looks taut.
constexpr float kFlyingRopeShare = 0.95f;
constexpr float kReleaseDamage = 100;
/// The offset casts start this far back, in metres, so that they find a surface that the claw is already in.
constexpr float kCastRunUp = 2;

void PlaySound(std::string_view name) { framework::AudioManager::Instance()->PlaySound(name); }

}  // namespace

void HookController::Inject(engine::Container& container) {
  hookView = container.Resolve<IBasePlayerController>()->HookView();
  signalBus = container.Resolve<engine::SignalBus>();
  uiManager = container.Resolve<framework::UIManager>();
}

void HookController::Initialize() {
  hookView->OnHookSomething.Add(this, &HookController::OnHookSomething);
  signalBus->Subscribe(this, &HookController::OnNpcEliminatedSignal);
  signalBus->Subscribe<BossChangeStageSignal>(this, &HookController::UnhookBoss);
}

HookSkinView& HookController::Skin() const { return hookView->Skin(); }

EHitBoxOwner HookController::AttachObjectOwner() const {
  return AttachedObject() ? currentHit->GetHitBoxOwner() : EHitBoxOwner::None;
}

void HookController::ShowUpgradeVFX() { hookView->ShowUpgradeVFX(); }

void HookController::Tick() {
  if (hasAttachedObject && !currentHit) Deactivate();
  if (isHitBoss) FollowBoss();
}

void HookController::LateTick() {
  if (!isMoving) return;
  const float span = glm::distance(Skin().startRopePoint->Position(), Skin().endRopePoint->Position());
  Skin().cursor->ChangeLength(kFlyingRopeShare * span);
}

// Shooting

bool HookController::CanUse(const engine::RaycastHit& hit, float) const {
  const auto* target = hit.collider->GetNode()->Get<IHookedObject>();
  return target && target->CanHook() && !hasAttachedObject && !isMoving;
}

void HookController::Activate(const engine::RaycastHit& hit, const engine::Ray&) {
  if (const auto* target = hit.collider->GetNode()->Get<IHookedObject>()) {
    StartFlight(Shoot(hit.point, target->GetConnectionPoint(Skin().HookParent().Position())));
  }
}

void HookController::StartFlight(engine::Task task) {
  flight.Stop();
  flight = Start(std::move(task));
}

engine::Task HookController::Shoot(engine::Vec3 point, engine::Node* connectionPoint) {
  hookedSomething = isHitBoss = isMoveBack = false;
  isMoving = true;
  PlaySound("StretchOut");
  Skin().hookAnimation->Open();
  co_await hookView->OnEnter(point, connectionPoint);
  isMoveBack = true;
  if (isHitBoss) co_return;

  co_await hookView->OnExit();
  // From close by the claw can be back before its catch has settled.
  co_await grab;
  if (isHitBoss) {
    // A boss stopped the claw on its way home. The player is pulled to him all the same, but a claw left on him would
    // count as home and be fired from there into him again, so it leaves him and comes home empty.
    isHitBoss = false;
    LetGoOfBoss();
    co_await hookView->OnExit();
  }
  isMoving = false;
  Skin().cursor->ChangeLength(kRestRopeLength);
  if (hasAttachedObject) {
    Tutorial::TryAdvance(uiManager, {Tutorial::kFirstCatch, Tutorial::kSecondCatch, Tutorial::kBulletCatch});
  } else {
    Deactivate();
  }
}

void HookController::OnHookSomething(IHookedObject& hookedObject, IHit* hookedHit, engine::Vec3) {
  if (hookedSomething || hasAttachedObject || !isMoving || !hookedObject.CanHook()) return;
  grab = Start(Grab(&hookedObject, hookedHit));
}

engine::Task HookController::Grab(engine::Ref<IHookedObject> hookedObject, engine::Ref<IHit> hookedHit) {
  hookedSomething = true;
  PlaySound("Grasp");
  isHitBoss = hookedObject->GetHitBoxOwner() == EHitBoxOwner::Boss;
  if (!isHitBoss && !isMoveBack) hookView->StopClaw();

  if (hookedObject->Hooked(&Skin().HookParent())) {
    currentHit = hookedObject;
    heldObjectDies = hookedObject->OnDie.Add(this, &HookController::Deactivate);
    if (hookedObject->GetRigidbody()) {
      hookedObject->AddOffset(Skin().hookConnectedPosition);
      // No longer, or the claw would have dragged its catch away from the neighbours that an element spreads to.
      co_await engine::EndOfFrame();
      if (!currentHit) co_return;
    }
    _hit = hookedHit;
    hasAttachedObject = true;
  }
  if (isHitBoss) {
    StickToBoss(*hookedObject);
    // A boss stops the claw either way. Only now, since stopping it hands the shot on at once, and the shot has to
    // find the claw on him.
    hookView->StopClaw();
  }
  OnTouchHookedObject.Raise(hookedObject);
}

// Letting go

void HookController::ThrowAttachedObject(const engine::RaycastHit& hit) {
  if (hit.BodyNode()->Get<IHookedObject>() != currentHit) ThrowAttachedObject(hit.point);
}

void HookController::ThrowAttachedObject(engine::Vec3 destination) {
  if (!CanThrow()) return;
  HapticQueue::EnqueueHaptic(ImpactValue::ImpactMedium);
  Release()->Throw(destination);
  Deactivate();
}

IHookedObject* HookController::Release() {
  hasAttachedObject = false;
  heldObjectDies.Dispose();
  Skin().DestroyJoint();
  IHookedObject* released = std::exchange(currentHit, nullptr);
  if (released) released->UnHooked();
  return released;
}

void HookController::Deactivate() {
  Skin().cursor->ChangeLength(kRestRopeLength);
  PlaySound("Throw");
  Release();
  if (IHit* released = std::exchange(_hit, nullptr)) released->Hit({}, kReleaseDamage, EHitType::OtherNpc, {});
  Skin().MoveHandToStartPoint();
  Skin().hookAnimation->Close();
  Tutorial::TryAdvance(uiManager, {Tutorial::kFirstThrow, Tutorial::kSecondRelease});
}

void HookController::OnNpcEliminatedSignal(const NpcEliminatedSignal& signal) {
  if (currentHit && signal.NPC->ContainsHookedPart(currentHit)) Deactivate();
  if (!isHitBoss) return;
  if (!signal.NPC->ContainsHookedPart(hookedBossPart)) LetGoOfBoss();
  UnhookBoss();
}

// Bosses

void HookController::StickToBoss(IHookedObject& part) {
  // Asking from well behind the claw picks a point on the side that faces the player.
  constexpr float kLookBack = 1.5f;
  const engine::Node& holdingPoint = *Skin().hookConnectedPosition;
  connectionBossHookedObjectTransform =
      part.GetConnectionPoint(holdingPoint.Position() - kLookBack * holdingPoint.Up());
  hookedBossPart = &part;
  hookedObjectTransform = part.GetRigidbody()->GetNode();
  signalBus->Fire(HookBossSignal{hookedObjectTransform});

  engine::Node& claw = Skin().HookParent();
  claw.SetPosition(claw.Position() + connectionBossHookedObjectTransform->Position() - holdingPoint.Position());
  hookedBossPosition = hookedObjectTransform->InverseTransformPoint(claw.Position());
  Tutorial::OnBossReached(uiManager);
}

void HookController::LetGoOfBoss() {
  if (IHookedObject* part = std::exchange(hookedBossPart, nullptr)) part->UnHooked();
}

void HookController::FollowBoss() {
  if (!hookedObjectTransform || !connectionBossHookedObjectTransform) return UnhookBoss();
  Skin().HookParent().SetPosition(hookedObjectTransform->TransformPoint(hookedBossPosition));
  hookView->AimClawAt(connectionBossHookedObjectTransform->Position());
}

void HookController::UnhookBoss() { StartFlight(ReturnFromBoss()); }

engine::Task HookController::ReturnFromBoss() {
  isHitBoss = false;
  hookedBossPart = nullptr;
  isMoveBack = hookedSomething = true;
  co_await hookView->OnExit();
  isMoving = false;
  Deactivate();
}

// Offsets

engine::Vec3 HookController::CalculateHookOffset() {
  constexpr float kRange = 5;
  const engine::Node& claw = Skin().HookParent();
  const engine::Vec3 halfExtents = Multiple(claw.Get<engine::BoxCollider>()->size, claw.WorldScale()) / 2.0f;
  const engine::Ray ray(claw.Position() - claw.Up() * kCastRunUp, claw.Up());
  return OffsetTo(engine::Physics::BoxCast(ray, halfExtents, claw.Rotation(), kRange, TouchLayers()));
}

engine::Vec3 HookController::CalculateOffsetFromObject(const engine::Node& hookObj) {
  constexpr float kRange = 3;
  const engine::Vec3 way = hookObj.Position() - Skin().HookParent().Position();
  const engine::Vec3 direction = engine::Normalized(engine::ProjectOnPlane(way, engine::kUp));
  return OffsetTo(
      engine::Physics::Raycast({hookObj.Position() - direction * kCastRunUp, direction}, kRange, TouchLayers()));
}

engine::Vec3 HookController::OffsetTo(const std::optional<engine::RaycastHit>& surface) {
  if (!surface) return {};
  hookedObjectTransform = surface->BodyNode();
  return {0, -Skin().hookConnectedPosition->InverseTransformPoint(surface->point).y, 0};
}

}  // namespace gameplay
