/*
 * Turns the signal of a thrown enemy's impact into a blast. Inject has to come before Initialize,
 * which subscribes through the injected bus; from then on each signal runs the whole sequence at
 * once: ability check, effect, sphere cast, hits and one haptic.
 */
#include "gameplay/enemies/npc_explosion_controller.h"

#include "engine/inject/container.h"
#include "gameplay/abilities/ability_controller.h"
#include "gameplay/abilities/upgrade_abilities.h"
#include "gameplay/effects/haptic_queue.h"
#include "gameplay/effects/vfx_controller.h"
#include "gameplay/enemies/hostile_npc.h"
#include "gameplay/util/sphere_caster.h"

namespace gameplay {

using namespace engine;

namespace {
constexpr float kBlastDamage = 10000;
}

void NPCExplosionController::Inject(Container& container) {
  signalBus = container.Resolve<SignalBus>();
  abilityController = container.Resolve<AbilityController>();
  sphereCasterController = container.Resolve<SphereCasterController>();
  vfxController = container.Resolve<VfxController>();
}

void NPCExplosionController::Initialize() {
  layerMask = LayerMask::Of({"NPC", "Character", "Default"});
  signalBus->Subscribe(this, &NPCExplosionController::OnNpcTryExplosion);
}

void NPCExplosionController::OnNpcTryExplosion(const NpcExplosionSignal& signal) {
  const auto* ability = abilityController->GetActiveAbility<ExplosionEnemyAbility>(EAbilityType::ExplosiveEnemy);
  // The ability is looked up anew for each signal, so the subscription can stay in place whether
  // or not it is active.
  if (!ability) return;
  vfxController->Play(VfxType::BarrelExplosion, signal.Point);
  const Vec3 forward = signal.Npc->GetNode()->Forward();
  for (const auto& struck :
       sphereCasterController->Cast<IHit>(signal.Point, forward, ability->explosionRadius, layerMask)) {
    if (!struck.HitObject) continue;
    // The push goes from the blast's centre outwards to the point struck; the enemy's forward
    // vector only serves the cast.
    const Vec3 direction = Normalized(struck.HitPoint - signal.Point);
    struck.HitObject->Hit(struck.HitPoint, kBlastDamage, EHitType::ExplosionBarrel, direction);
  }
  HapticQueue::EnqueueHaptic(ImpactValue::ImpactHeavy);
}

}  // namespace gameplay
