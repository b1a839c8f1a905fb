/*
 * Turns touches into moves of the tip and drilling time into heat. Entering or leaving a target
 * starts a move, and the movement's end event later switches the hum and tells the listeners.
 * OnAct adds heat until the drill bursts, while OnExit tweens it back towards zero. A burst drill
 * ignores OnEnter and OnAct until Revive, but OnExit still brings it home and cools it.
 */
#include "gameplay/weapons/drill_view.h"

#include "engine/assets/fields.h"
#include "engine/core/time.h"
#include "engine/inject/container.h"
#include "engine/particles/particle_system.h"
#include "engine/tween/tweens.h"
#include "framework/modules/audio/audio_manager.h"
#include "gameplay/skins/weapon_stats_provider.h"
#include "gameplay/util/utils.h"
#include "gameplay/weapons/drill_movement.h"
#include "gameplay/weapons/drill_skin_view.h"
#include "gameplay/weapons/telescopic_sleeve.h"

namespace gameplay {

void DrillMaterialParticle::Describe(engine::Fields& fields) {
  fields("HitMaterialType", HitMaterialType);
  fields("DrillParticle", DrillParticle);
}

void DrillView::Describe(engine::Fields& fields) {
  BaseWeapon::Describe(fields);
  fields("drillFromRotationPoint", drillFromRotationPoint);
  fields("drillMovement", drillMovement);
  fields("drillExplosionForce", drillExplosionForce);
  fields("drillMaterialParticles", drillMaterialParticles);
  fields("overheatParticleSystem", overheatParticleSystem);
  fields("drillSkinView", drillSkinView);
  elementParticles.Describe(fields);
}

void DrillView::Inject(engine::Container& container) {
  BaseWeapon::Inject(container);
  weaponStatsProvider = container.Resolve<IDrillStats>();
}

void DrillView::OnWake() {
  BaseWeapon::OnWake();
  // The rest position that OnExit sends the tip back to, so it has to be read before the first
  // move.
  defaultMovementPositionLocal = drillMovement->GetNode()->LocalPosition();
}

void DrillView::OnDestroy() {
  // The audio manager plays the hum, not this object, so a hum that is still on has to be ended
  // here.
  if (humming) SetHumming(false);
}

engine::Vec3 DrillView::Position() const { return drillMovement->GetNode()->Position(); }

engine::Vec3 DrillView::Direction() const { return drillMovement->GetNode()->Forward(); }

AbilityList DrillView::GetAbilities() const { return drillSkinView ? drillSkinView->Abilities() : AbilityList(); }

void DrillView::UpdateSkin(DrillSkinView& skin) {
  // The field still names the outgoing skin here, so it is overwritten only afterwards.
  ReplaceSkin(drillSkinView, skin);
  drillSkinView = &skin;
  // The tip goes no further than the sleeves can follow the hand.
  const TelescopicSleeve* arm = skin.Arm();
  // A skin without an arm or a wrist clears the leash, or the tip would stay tied to the nodes of
  // the skin before it.
  arm && arm->Wrist() ? drillMovement->Leash(Shoulder(), arm->Wrist(), arm->Reach())
                      : drillMovement->Leash(nullptr, nullptr, 0);
}

// Moving

engine::Tween DrillView::OnEnter(engine::Vec3 point, engine::Node* transformOfPoint) {
  if (!alive) return {};
  // Cooling stops where it is and the heat left over counts: a drill that has cooled from 3
  // seconds to 1.2 goes on from 1.2.
  coolingTween.Kill();
  // The point goes over in the target's own space, where it stays on the same spot even if the
  // target moves.
  drillMovement->ToPoint(transformOfPoint->InverseTransformPoint(point), drillFromRotationPoint->Position(),
                         transformOfPoint, false);
  AwaitArrival(&DrillView::ProcessEntered);
  if (drillSkinView) drillSkinView->DetectCollisions(true);
  return {};
}

engine::Tween DrillView::OnExit() {
  coolingTween.Kill();
  drillMovement->ToPoint(defaultMovementPositionLocal, {}, nullptr, true);
  AwaitArrival(&DrillView::ProcessExited);
  // The time shrinks with the heat, so the rate is steady. With an overheat time of 4 seconds and
  // a cool time of 2, one second of heat is a progress of 0.25 and is gone in 0.5 seconds.
  coolingTween =
      engine::tween::Value(this, currentDrillTime, 0.0f, OverheatProgress() * weaponStatsProvider->DrillCoolTime(),
                           [this](float heat) { SetHeat(heat, true); });
  if (drillSkinView) {
    drillSkinView->drillAnimation->PlayIdleAnimation();
    // A whole drill stops detecting collisions as it leaves, while the parts of a burst one go on
    // detecting them.
    drillSkinView->DetectCollisions(!alive);
  }
  return {};
}

void DrillView::AwaitArrival(void (DrillView::*handler)()) {
  // Only the latest move may report. If OnExit comes before the tip has arrived, ProcessEntered no
  // longer runs for that entry.
  arrival.Dispose();
  arrival = drillMovement->OnEndMove.Add(this, handler);
}

void DrillView::ProcessEntered() {
  SetHumming(true);
  // Disposed before the event is raised: a listener may start the next move, and a later Dispose
  // would cancel that move's new subscription.
  arrival.Dispose();
  OnEntered.Raise();
}

void DrillView::ProcessExited() {
  // The hum lasts through the way back and ends only once the tip is at rest.
  SetHumming(false);
  arrival.Dispose();
  OnExited.Raise();
}

void DrillView::SetHumming(bool on) {
  constexpr std::string_view kSound = "DrillAttackGoods";
  humming = on;
  if (const auto audio = framework::AudioManager::Instance()) on ? audio->PlaySound(kSound) : audio->StopSound(kSound);
}

// Heat

float DrillView::OverheatProgress() const {
  return Utils::Map(currentDrillTime, 0, weaponStatsProvider->DrillOverheatTime(), 0, 1);
}

void DrillView::OnAct() {
  if (!alive) return;
  if (drillSkinView) drillSkinView->drillAnimation->PlayDrillAnimation();
  SetHeat(currentDrillTime + engine::Time::Delta(), false);
  // The extra share is a fraction: with an overheat time of 4 seconds and 0.5 added, the drill
  // bursts at 6.
  if (currentDrillTime >= weaponStatsProvider->DrillOverheatTime() * (1 + addOverheatTimePercent)) Overheat();
}

void DrillView::SetHeat(float seconds, bool cooling) {
  currentDrillTime = seconds;
  OnOverheatProgressChanged.Raise(OverheatProgress(), cooling);
}

void DrillView::Overheat() {
  // Set before the event, so that listeners already find the drill out of use.
  alive = false;
  OnOverheated.Raise();
  if (!drillSkinView) return;
  drillSkinView->drillAnimation->StopDrillAnimation();
  drillSkinView->drillAnimation->StopIdleAnimation();
  drillSkinView->Explode(engine::kUp * drillExplosionForce, engine::ForceMode::Impulse);
}

void DrillView::Revive() {
  if (drillSkinView) drillSkinView->Revive();
  alive = true;
  currentDrillTime = 0;
  // A cooling tween left running would write its own heat over the zero.
  coolingTween.Kill();
}

// Particles

void DrillView::PlayDrillVfx(EHitMaterialType material) {
  // Stopping everything first leaves only the new material's particles playing, or none if no
  // entry matches.
  StopDrillVfx();
  for (const DrillMaterialParticle& entry : drillMaterialParticles) {
    if (entry.HitMaterialType == material) entry.DrillParticle->Play();
  }
}

void DrillView::StopDrillVfx() {
  for (const DrillMaterialParticle& entry : drillMaterialParticles) entry.DrillParticle->Stop();
}

void DrillView::PlayOverheatVfx() {
  // Repeated calls leave a running effect alone.
  if (!overheatParticleSystem->IsPlaying()) overheatParticleSystem->Play();
}

}  // namespace gameplay
