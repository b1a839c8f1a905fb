/*
 * Flies the claw of the current skin out and back with tweens and passes its touches on. `OnEnter`
 * frees leftovers, ends the running flight, aims and launches; `OnExit` brings the claw home in
 * local space while it turns back. These tweens run on the skin's `HookParent`, so `StopClaw` has
 * to come before new ones start. `ListenToClaw` ties touches and renderers to one skin and must
 * run again when the skin changes.
 */
#include "gameplay/weapons/hook_view.h"

#include "engine/assets/fields.h"
#include "engine/inject/container.h"
#include "engine/physics/rope.h"
#include "engine/render/renderer.h"
#include "engine/tween/tweens.h"
#include "gameplay/abilities/ability_controller.h"
#include "gameplay/signals/game_signals.h"
#include "gameplay/skins/weapon_stats_provider.h"
#include "gameplay/weapons/hook_skin_view.h"

namespace gameplay {

void HookView::Describe(engine::Fields& fields) {
  BaseWeapon::Describe(fields);
  fields("handPointToShoot", handPointToShoot);
  fields("hookSkinView", hookSkinView);
}

void HookView::Inject(engine::Container& container) {
  BaseWeapon::Inject(container);
  hookSettings = container.Resolve<IHookStats>();
  abilityController = container.Resolve<AbilityController>();
}

void HookView::OnWake() {
  BaseWeapon::OnWake();
  // A weapon may wake without a skin; `UpdateSkin` then does the listening once one arrives.
  if (hookSkinView) ListenToClaw();
  signalBus->Subscribe<EventStepStartedSignal>(this, &HookView::OnEventStepStarted);
}

void HookView::UpdateSkin(HookSkinView& skin) {
  ReplaceSkin(hookSkinView, skin);
  hookSkinView = &skin;
  ListenToClaw();
}

void HookView::ListenToClaw() {
  clawTouches.Dispose();
  clawTouches = hookSkinView->hookTrigger->OnTriggered.Add(this, &HookView::OnTriggered);
  clawRenderers.clear();
  for (engine::Node* part : {&Skin().HookParent(), Skin().cursor->GetNode()}) {
    // Inactive parts count too, so that a renderer switched on later already has the right
    // `foreground`.
    for (engine::Renderer* renderer : part->GetAllInChildren<engine::Renderer>(engine::Inactive::Include)) {
      clawRenderers.emplace_back(renderer);
    }
  }
}

void HookView::DrawClawAsGear(bool inHand) {
  for (const engine::Ref<engine::Renderer>& renderer : clawRenderers) {
    if (renderer) renderer->foreground = inHand;
  }
}

void HookView::OnTriggered(IHookedObject& hookedObject, IHit* hit, engine::Vec3 position) {
  OnHookSomething.Raise(hookedObject, hit, position);
}

AbilityList HookView::GetAbilities() const { return hookSkinView ? hookSkinView->Abilities() : AbilityList(); }

// The bonus is a fraction: a distance of 20 with `addDistancePercent` at 0.25 gives 25 metres.
float HookView::Reach() const { return hookSettings->HookDistance() * (1 + addDistancePercent); }

engine::Tween HookView::OnEnter(engine::Vec3 point, engine::Node* transformOfPoint) {
  TryUnhookStuckItems();
  StopClaw();
  DrawClawAsGear(false);
  Skin().MoveHand(handPointToShoot->LocalPosition());
  AimClawAt(point);
  const engine::Vec3 start = Skin().HookParent().Position();
  const engine::Vec3 direction = engine::Normalized(transformOfPoint->Position() - start);
  // The target sets the direction, not the length: with a target 8 metres off and a reach of 20,
  // the flight ends 20 metres out unless it is stopped.
  return HookToPoint(start + direction * Reach(), hookSettings->HookSpeedForward() * (1 + addSpeedPercent), false);
}

engine::Tween HookView::OnExit() {
  constexpr float kTurnSeconds = 0.3f;
  StopClaw();
  engine::tween::RotateLocal(this, &Skin().HookParent(), Skin().StartHookRotation(), kTurnSeconds);
  return HookToPoint(Skin().StartHookObjectPosition(), hookSettings->HookSpeedBack(), true).OnComplete([this] {
    DrawClawAsGear(true);
  });
}

engine::Tween HookView::HookToPoint(engine::Vec3 point, float speed, bool isLocal) {
  engine::Node& claw = Skin().HookParent();
  // A local tween counts in the parent's units, so the speed is divided by its scale: 30 metres a
  // second under a scale of 2 becomes 15 units.
  const engine::Tween flight = isLocal
                                   ? engine::tween::MoveLocal(this, &claw, point, speed / claw.Parent()->WorldScale().z)
                                   : engine::tween::Move(this, &claw, point, speed);
  return flight.AtSpeed().Eased(engine::Ease::Linear).InFixedSteps();
}

void HookView::StopClaw() { engine::tween::KillAll(&Skin().HookParent()); }

void HookView::AimClawAt(engine::Vec3 point) {
  engine::Node& claw = Skin().HookParent();
  // `YLookRotation` turns the claw's +Z away from `up`, so handing it the reversed forward keeps
  // the claw's roll about its flight line close to what it was.
  claw.SetRotation(YLookRotation(engine::Normalized(point - claw.Position()), -claw.Forward()));
}

engine::Quat HookView::YLookRotation(engine::Vec3 right, engine::Vec3 up) {
  return engine::LookRotation(right, up) * engine::Euler(90, 0, 0);
}

void HookView::TryUnhookStuckItems() { Skin().hookTrigger->CheckAndUnhook(); }

void HookView::ShowElement(EAbilityType type) { Skin().elementParticles.Play(type); }

void HookView::OnEventStepStarted() {
  addSpeedPercent = abilityController->GetIncreasePercent(EAbilityType::IncreasedHookSpeed);
  addDistancePercent = abilityController->GetIncreasePercent(EAbilityType::IncreasedMaxDistanceHook);
}

}  // namespace gameplay
