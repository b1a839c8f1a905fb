#pragma once

#include "art/eyes/base_eyes_movement.h"

namespace art {

/// Looks about: a saccade to a random direction within the handler's cone, then a slow wander around it, and so on.
/// Angles are degrees off the head's forward axis, sideways and upwards.
class EyesRandomMovement : public BaseEyesMovement {
 public:
  void Describe(engine::Fields& fields) override;
  void KillMovement() { loopRoutine.Stop(); }

 private:
  void UpdateHandler() override;
  void OnStartMovement() override;
  void OnStop() override { KillMovement(); }

  engine::Task Loop();
  engine::Task ChangeTarget(engine::Vec3 from, engine::Vec3 to, float duration);
  engine::Task Idle(engine::Vec2 angles);
  engine::Vec3 GetNewTarget(engine::Vec2& angles) const;
  engine::Vec3 GetIdleTarget(engine::Vec2 angles, float randomX, float randomY) const;
  engine::Vec3 TargetAt(engine::Vec2 angles) const;
  void SetCurrSpeed(float speed) { currMovementSpeed = speed; }

  float innerConeAngle = 10;
  float idleDuration = 2;
  /// The chance that an idle phase is followed by a saccade and not by another.
  float chanceForChange = 0.5f;
  float idleMovementSpeed = 0.5f;
  float originalDistance = 0;
  float currMovementSpeed = 0;
  engine::Routine loopRoutine;
};

}  // namespace art
