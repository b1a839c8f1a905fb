#pragma once

#include "gameplay/enemies/approach_slots.h"

namespace gameplay {

/// The state of one enemy, on which the behaviour that it shares with its kind works. Content may preset it.
struct NpcBehaviourData {
  void Describe(engine::Fields& fields);

  /// Seconds of doing nothing that are left after activation.
  float idleDurationOnActivation = 0;
  bool isMoving = false;
  bool isAttacking = false;
  /// Cleared for good when the hook takes its weapon away.
  bool isAllowedToShoot = true;
  /// The running attack may still land.
  bool canAttack = true;
  bool hasDealtDamage = false;
  /// The normalised time of the attack animation at which the blow lands.
  float meleeAttackDamagePoint = 0.35f;
  /// It has been interrupted and has not pulled itself together yet.
  bool ignoreAttack = false;
  /// It is down and has not started to get up.
  bool isThrow = false;
  bool isHooked = false;
  /// From a fall until it stands again.
  bool isRagdollOn = false;
  /// Where it woke.
  engine::Vec3 defaultPosition;
  /// The drill is working on it.
  bool isGetDamage = false;
  /// False before activation and while the player is dead.
  bool canProcessBehaviour = false;
  /// The share of its animation and walking speed that a freeze leaves it.
  float speedAnimationPercent = 1;
  float baseAnimationSpeed = 1;

  // The values in force, which slow motion changes. They are set as the enemy wakes.
  float animationSpeedWhenAttackStart = 0;
  float animationSpeedWhenAttackPoint = 0;
  float delayBetweenShoots = 0;
  float moveSpeed = 0;
  float moveSpeedBack = 0;

  bool isEventLevel = false;
  /// The slot that it walks to in an event level; the player controller owns it.
  PointToMove* pointToMove = nullptr;
};

}  // namespace gameplay
