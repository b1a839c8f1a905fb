/*
 * Runs the drill from touch to release. Activate sends the view towards the target, the view's
 * arrival event starts the drilling, and Tick then hits at the configured delay until the target
 * is lost or can no longer be drilled; Deactivate clears the state and calls the view back. Heat
 * comes from the view as events: an overheat blocks the drill and fires the death signal, and the
 * revive signal lifts the block. Inject must run before Initialize, which subscribes to the
 * injected objects.
 */
#include "gameplay/weapons/drill_controller.h"

#include "engine/assets/fields.h"
#include "engine/core/time.h"
#include "engine/inject/container.h"
#include "framework/ui/ui_manager.h"
#include "gameplay/abilities/ability_controller.h"
#include "gameplay/effects/haptic_queue.h"
#include "gameplay/player/base_player_controller.h"
#include "gameplay/player/camera_controller.h"
#include "gameplay/skins/weapon_stats_provider.h"
#include "gameplay/util/tutorial.h"
#include "gameplay/weapons/drill_view.h"

namespace gameplay {

void DrillConfig::Describe(engine::Fields& fields) {
  RemoteConfig::Describe(fields);
  fields("drillDistance", drillDistance);
  fields("drillHitDelay", drillHitDelay);
}

void DrillController::Inject(engine::Container& container) {
  drillConfig = container.Resolve<DrillConfig>();
  view = container.Resolve<IBasePlayerController>()->DrillView();
  signalBus = container.Resolve<engine::SignalBus>();
  cameraController = container.Resolve<CameraController>();
  drillStats = container.Resolve<IDrillStats>();
  abilityController = container.Resolve<AbilityController>();
  uiManager = container.Resolve<framework::UIManager>();
}

void DrillController::Initialize() {
  view->OnOverheated.Add(this, &DrillController::ProcessOverheated);
  view->OnOverheatProgressChanged.Add(this, &DrillController::UpdateOverheatProgressInfo);
  signalBus->Subscribe<RevivePlayerSignal>(this, &DrillController::ProcessRevivePlayerSignal);
  signalBus->Subscribe<EventStepStartedSignal>(this, &DrillController::OnEventStepStarted);
}

void DrillController::Dispose() {
  // The camera outlives the level.
  if (cameraController) cameraController->ActiveVignette(false);
}

bool DrillController::CanUse(const engine::RaycastHit& hit, float sqrDistance) const {
  // Both sides are squared, which saves a root: a drillDistance of 2 admits a sqrDistance of up to
  // 4.
  if (broken || sqrDistance > drillConfig->drillDistance * drillConfig->drillDistance) return false;
  const IHit* target = hit.collider->GetNode()->Get<IHit>();
  return target && target->CanDrill();
}

void DrillController::Activate(const engine::RaycastHit& hit, const engine::Ray&) {
  // A distance of 0 passes the range test, so the range is not checked again here, only the
  // breakage and the target.
  if (!CanUse(hit, 0)) return;
  // The old target gets its EndHit, and the arrival handler is removed before it is added again
  // below.
  if (Active()) Deactivate();
  currentHitCollider = hit.collider;
  currentHit = hit.collider->GetNode()->Get<IHit>();
  enterInProgress = true;
  view->OnEntered.Add(this, &DrillController::ProcessEntered);
  view->OnEnter(currentHit->GetHitPoint(hit.point), hit.collider->GetNode());
  Tutorial::OnDrillActivated(uiManager);
}

void DrillController::ProcessEntered() {
  view->OnEntered.Remove(this, &DrillController::ProcessEntered);
  // The target may have gone while the tip was on its way.
  if (!HasTarget()) return Deactivate();
  view->PlayDrillVfx(currentHit->GetHitMaterial());
  active = true;
  enterInProgress = false;
  currentHit->StartHit();
}

void DrillController::Tick() {
  // This test has to come first, because the next one calls through currentHit.
  if (Active() && !HasTarget()) return Deactivate();
  // A target that can no longer be drilled, a body killed some other way, is let go before the tip gets there.
  if (enterInProgress && !currentHit->CanDrill()) return Deactivate();
  if (!active) return;
  Hit();
  HapticQueue::EnqueueHaptic(ImpactValue::ImpactHeavy);
  // The hit, and then the heat, may each have stopped the drill.
  if (active) view->OnAct();
  if (active && !(HasTarget() && currentHit->CanDrill())) Deactivate();
}

void DrillController::Hit() {
  // Despite its name, lastHitTime lies ahead: with a delay of 0.25, a hit at 10 holds back the
  // next until 10.25. Deactivate leaves it alone, so letting go and touching again gains no early
  // hit.
  if (engine::Time::Now() < lastHitTime) return;
  lastHitTime = engine::Time::Now() + drillConfig->drillHitDelay;
  // The hit can lead to Deactivate, which clears currentHit; this copy still names the target for
  // the event below.
  const engine::Ref<IHit> target = currentHit;
  // The bonus is a fraction: a strength of 10 with addDamagePercent at 0.5 deals 15.
  target->Hit(view->Position(), drillStats->DrillStrength() * (1 + addDamagePercent), EHitType::Weapon,
              view->Direction());
  OnTouchHittedObject.Raise(target);
}

void DrillController::Deactivate() {
  active = false;
  // A target let go before the tip arrives gets this call without a StartHit.
  if (currentHit) currentHit->EndHit();
  Reset();
  view->StopDrillVfx();
  view->OnExit();
}

void DrillController::Reset() {
  view->OnEntered.Remove(this, &DrillController::ProcessEntered);
  enterInProgress = false;
  currentHit = nullptr;
  currentHitCollider = nullptr;
}

void DrillController::ShowUpgradeVFX() { view->ShowUpgradeVFX(); }

void DrillController::ProcessOverheated() {
  // The target is let go before the death signal fires, so its handlers find the drill inactive.
  Deactivate();
  broken = true;
  view->PlayOverheatVfx();
  // Full heat is above the danger threshold, so this also switches the vignette on.
  UpdateOverheatProgressInfo(1, true);
  DeathDataProvider::SetDeathType(DeathType::Overheat);
  signalBus->TryFire<PlayerDeathSignal>();
  HapticQueue::EnqueueHaptic(ImpactValue::ImpactHeavy);
}

void DrillController::UpdateOverheatProgressInfo(float progress, bool cooling) {
  constexpr float kDangerProgress = 0.75f;
  signalBus->Fire(DrillOverheatProgressSignal{progress, cooling});
  cameraController->ActiveVignette(progress >= kDangerProgress);
}

void DrillController::ProcessRevivePlayerSignal() {
  view->Revive();
  cameraController->ActiveVignette(false);
  broken = false;
}

void DrillController::OnEventStepStarted() {
  // Both bonuses are read here and not at each hit, so a change counts from the next step signal.
  addDamagePercent = abilityController->GetIncreasePercent(EAbilityType::IncreaseDrillDamage);
  view->ChangeOverheatTimePercent(abilityController->GetIncreasePercent(EAbilityType::IncreasedOverheatTime));
}

}  // namespace gameplay
