/*
 * Adds a shield to the enemy, and a melee variant of that. While the shield holds, the colliders
 * it covers are off; the ShieldHit event or death switches them on. Damage, falling and removal
 * stay with HostileNPC, whose virtual steps are extended here.
 */
#include "gameplay/enemies/hostile_npc_with_shield.h"

#include "engine/animation/animator.h"
#include "engine/inject/container.h"
#include "gameplay/enemies/animator_parameters.h"
#include "gameplay/enemies/behaviours/hostile_melee_npc_behaviour.h"
#include "gameplay/hitboxes/shield_ragdoll_hitbox.h"

namespace gameplay {

using namespace engine;

void HostileNPCWithShield::Describe(Fields& fields) {
  HostileNPC::Describe(fields);
  fields("shield", shield);
  fields("activeCollidersWithoutShield", activeCollidersWithoutShield);
  fields("speedAfterShieldDestroy", speedAfterShieldDestroy);
}

void HostileNPCWithShield::VirtualAwake() {
  HostileNPC::VirtualAwake();
  // The shield must be set, as it is used here without a test.
  shield->ShieldHit.Add(this, &HostileNPCWithShield::OnShieldHit);
  shield->SetLive(true);
  SwitchCoveredColliders(false);
}

void HostileNPCWithShield::OnShieldHit() {
  if (!IsAlive()) return;
  // Leaving an attack's state counts as playing it to the end, which would land the blow at once.
  if (behaviourData.isAttacking) TryStopAttackAnimation();
  ragdollAnimator->SetBool(NpcAnimator::HaveShield, false);
  ragdollAnimator->SetTrigger(NpcAnimator::Idle);
  SwitchCoveredColliders(true);
  // Only the forward speed changes; moveSpeedBack keeps its value.
  behaviourData.moveSpeed = speedAfterShieldDestroy;
}

void HostileNPCWithShield::Kill(Vec3 hitPosition, EHitType hitType, bool shouldTriggerOnDeath) {
  HostileNPC::Kill(hitPosition, hitType, shouldTriggerOnDeath);
  // With the shield still in place at death, the covered colliders are switched on here, so the
  // fallen body has them too.
  if (shield->IsActivated()) return;
  SwitchCoveredColliders(true);
  shield->TurnOnBaseCollider();
}

void HostileNPCWithShield::DestroyBody() {
  // The shield's parts are handled apart from the gear that the base destroys.
  shield->DestroyParts();
  HostileNPC::DestroyBody();
}

void HostileNPCWithShield::SetActiveHitbox(bool isEnable) {
  for (const Ref<RagdollHitbox>& hitbox : hitboxes) hitbox->SetActiveHitbox(isEnable);
}

void HostileNPCWithShield::SwitchCoveredColliders(bool on) {
  for (const Ref<Collider>& collider : activeCollidersWithoutShield) collider->SetEnabled(on);
}

void HostileMeleeNPCWithShield::Inject(Container& container) {
  HostileNPCWithShield::Inject(container);
  hostileMeleeNpcBehaviour = container.Resolve<HostileMeleeNpcBehaviour>();
}

// Only the frame's behaviour differs; the shield logic is inherited unchanged.
void HostileMeleeNPCWithShield::ProcessBehaviour() { hostileMeleeNpcBehaviour->ProcessNpcBehaviour(*this); }

}  // namespace gameplay
