#pragma once

#include "engine/animation/state_behaviour.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"

// How an enemy's animator reports to the behaviours. The events are shared by all enemies, and name the one meant.
namespace gameplay {

class HostileNPC;

/// Goes on attack states, and reports 0 on entering, the normalised time while it plays and 1 on leaving.
class AttackFinishedAnimatorBehavior final : public engine::StateBehaviour {
 public:
  static engine::Event<HostileNPC&, float>& OnAttackAnimationProgressed();

  void OnStateEnter(engine::Animator& animator, const engine::StateInfo& state) override;
  void OnStateUpdate(engine::Animator& animator, const engine::StateInfo& state) override;
  void OnStateExit(engine::Animator& animator, const engine::StateInfo& state) override;

 private:
  void Report(float progress) const;

  engine::Ref<HostileNPC> hostileNpc;
};

/// Goes on the states in which an enemy flinches under the drill.
class HitReactionAnimatorBehaviour final : public engine::StateBehaviour {
 public:
  static engine::Event<HostileNPC&>& OnAnimationStart();
  static engine::Event<HostileNPC&>& OnAnimationEnd();

  void OnStateEnter(engine::Animator& animator, const engine::StateInfo& state) override;
  void OnStateExit(engine::Animator& animator, const engine::StateInfo& state) override;

 private:
  engine::Ref<HostileNPC> hostileNpc;
};

}  // namespace gameplay
