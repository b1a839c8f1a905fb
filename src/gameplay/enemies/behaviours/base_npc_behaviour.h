#pragma once

#include "engine/core/task.h"
#include "engine/inject/lifecycle.h"
#include "engine/scene/layers.h"
#include "gameplay/enemies/approach_slots.h"

namespace gameplay {

class NpcBehaviourSettings;

/// The moves from which each kind of enemy makes its decisions. One behaviour serves all enemies of its kind in a
/// level, so whatever it knows about one of them is in that enemy's `NpcBehaviourData`.
class BaseNpcBehaviour : public engine::Object, public engine::IInitializable {
 public:
  void Inject(engine::Container& container) override;
  void Initialize() override {}

  void TryStopAttackAnimation(HostileNPC& npc);
  /// The drill starts or stops working on a part.
  void OnHitStateChanged(HostileNPC& npc, RagdollPartType part, bool active);
  /// Starts it burning, in place of any earlier fire.
  void GetFireDamage(HostileNPC& npc, float damage, float timeActiveDamage, float damageFrequency);
  void FreePointToMove(HostileNPC& npc);
  void NpcDie(HostileNPC& npc) { FreePointToMove(npc); }
  void UpdateAnimatorSpeed(HostileNPC& npc, float newSpeed);

 protected:
  // Walking. Each call is one frame's step.
  virtual void MoveNpcToPlayer(HostileNPC& npc);
  /// To the spot in front of the player, where it can be seen.
  virtual void MoveNpcToVisiblePosition(HostileNPC& npc);
  virtual void MoveByPath(HostileNPC& npc);
  void MoveNpcToDefaultPosition(HostileNPC& npc);
  void Move(HostileNPC& npc, engine::Vec3 point);
  void StartRunning(HostileNPC& npc);
  /// Says whether it was walking.
  bool StopMoving(HostileNPC& npc);
  void StopMovingAndLookAtPlayer(HostileNPC& npc);
  void LookAtPlayer(HostileNPC& npc);
  /// Whether it is about where it woke.
  bool IsAtPost(const HostileNPC& npc) const;
  float DistanceToPlayer(const HostileNPC& npc) const;
  /// The player's, in an event level.
  IApproachSlots& Slots() const;

  /// Keeps the animator at its speed, and says whether the enemy may act at all.
  bool BeginFrame(HostileNPC& npc);
  /// Counts the pause after activation down, and says whether it lasted into this frame.
  bool IsIdling(HostileNPC& npc);
  /// Gets a fallen enemy up once its time is over, and says whether it did.
  bool TryGetUp(HostileNPC& npc);
  void HoldOnHook(HostileNPC& npc);
  bool CheckSurface(const HostileNPC& npc) const;
  /// Gives an enemy with no ground under it a harmless hit, which keeps it from acting.
  void PanicInMidAir(HostileNPC& npc);

  void StartAttack(HostileNPC& npc);
  void ListenToAttacks();
  void ListenToHitReactions();
  /// Every listening behaviour hears every enemy; the first to see the damage point lands the blow.
  void ProcessOnAttackAnimationProgressed(HostileNPC& npc, float progress);
  virtual void LandAttack(HostileNPC& npc);

  engine::Ref<IBasePlayerController> playerController;
  engine::Ref<NpcBehaviourSettings> npcBehaviourSettings;
  engine::Ref<engine::SignalBus> signalBus;
  engine::Ref<CameraController> cameraController;

 private:
  void Approach(HostileNPC& npc, engine::Vec3 mainModeGoal);
  void EndWindUp(HostileNPC& npc);
  void EndAttack(HostileNPC& npc);
  void ProcessOnHitReactionAnimationStart(HostileNPC&) {}
  void ProcessOnHitReactionAnimationEnd(HostileNPC& npc);

  engine::LayerMask groundLayer;
};

}  // namespace gameplay
