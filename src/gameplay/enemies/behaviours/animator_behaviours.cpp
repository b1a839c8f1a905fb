/*
 * Turns the animator's state callbacks into events that carry the enemy they are about. Each state
 * looks its enemy up on entering and uses it until it leaves, so updates need no search. Without
 * an enemy above the animator, nothing is raised.
 */
#include "gameplay/enemies/behaviours/animator_behaviours.h"

#include "engine/animation/animator.h"
#include "engine/core/global.h"
#include "gameplay/enemies/hostile_npc.h"

namespace gameplay {

using namespace engine;

namespace {

// Held globally, so one subscription hears the states of all enemies.
struct SharedEvents {
  Event<HostileNPC&, float> attackProgressed;
  Event<HostileNPC&> reactionStarted;
  Event<HostileNPC&> reactionEnded;
};

}  // namespace

Event<HostileNPC&, float>& AttackFinishedAnimatorBehavior::OnAttackAnimationProgressed() {
  return Global<SharedEvents>().attackProgressed;
}

void AttackFinishedAnimatorBehavior::OnStateEnter(Animator& animator, const StateInfo&) {
  hostileNpc = animator.GetNode()->GetInParents<HostileNPC>();
  Report(0);
}

void AttackFinishedAnimatorBehavior::OnStateUpdate(Animator&, const StateInfo& state) { Report(state.normalizedTime); }

void AttackFinishedAnimatorBehavior::OnStateExit(Animator&, const StateInfo&) {
  // Leaving reports 1 even if the attack was cut short halfway, so listeners get an end for each
  // attack that reported a start.
  Report(1);
  hostileNpc = nullptr;
}

void AttackFinishedAnimatorBehavior::Report(float progress) const {
  if (hostileNpc) OnAttackAnimationProgressed().Raise(*hostileNpc, progress);
}

Event<HostileNPC&>& HitReactionAnimatorBehaviour::OnAnimationStart() { return Global<SharedEvents>().reactionStarted; }

Event<HostileNPC&>& HitReactionAnimatorBehaviour::OnAnimationEnd() { return Global<SharedEvents>().reactionEnded; }

void HitReactionAnimatorBehaviour::OnStateEnter(Animator& animator, const StateInfo&) {
  hostileNpc = animator.GetNode()->GetInParents<HostileNPC>();
  if (hostileNpc) OnAnimationStart().Raise(*hostileNpc);
}

void HitReactionAnimatorBehaviour::OnStateExit(Animator&, const StateInfo&) {
  if (hostileNpc) OnAnimationEnd().Raise(*hostileNpc);
}

}  // namespace gameplay
