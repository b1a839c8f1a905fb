#pragma once

#include <vector>
#include "engine/physics/rigidbody.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace engine {
class Collider;
class ParticleSystem;
}  // namespace engine

namespace gameplay {

/// One moving part of a drill skin.
class DrillAnimationPartBase : public engine::Component {
 public:
  virtual void PlayIdleAnimation() = 0;
  virtual void StopIdleAnimation() = 0;
  /// Comes with every frame of drilling.
  virtual void PlayDrillAnimation() = 0;
  virtual void StopDrillAnimation() = 0;
  /// `force` is for each kilogram.
  virtual void Explode(engine::Vec3 force, engine::ForceMode mode) = 0;
  virtual void Revive() = 0;
  virtual void DetectCollisions(bool /*detect*/) {}
};

/// A stream of particles that runs faster while drilling.
class DrillAnimationEffect final : public DrillAnimationPartBase {
 public:
  void Describe(engine::Fields& fields) override;

  void PlayIdleAnimation() override { Play(idleSpeed); }
  void StopIdleAnimation() override { Stop(); }
  void PlayDrillAnimation() override { Play(drillSpeed); }
  void StopDrillAnimation() override { Stop(); }
  void Explode(engine::Vec3, engine::ForceMode) override { Stop(); }
  void Revive() override { PlayIdleAnimation(); }

 private:
  void Play(float speed);
  void Stop();

  engine::Ref<engine::ParticleSystem> targetEffect;
  float idleSpeed = 25;
  float drillSpeed = 35;
};

/// A part that spins, slowly at rest and fast while drilling, and that may fly off when the drill overheats.
class DrillAnimationPart final : public DrillAnimationPartBase {
 public:
  void Describe(engine::Fields& fields) override;

  void PlayIdleAnimation() override;
  void StopIdleAnimation() override { idleSequance.Kill(); }
  void PlayDrillAnimation() override;
  void StopDrillAnimation() override { drillSequace.Kill(); }
  void Explode(engine::Vec3 force, engine::ForceMode mode) override;
  void Revive() override;
  void DetectCollisions(bool detect) override;

 private:
  void OnStart() override;
  void OnDisable() override;
  engine::Tween Spin(float secondsPerTurn);

  /// Seconds for one turn.
  float idleDuration = 3;
  float drillDuration = 0.5f;
  /// What spins; none for a part that only flies off.
  engine::Ref<engine::Node> drillRotation;
  engine::Vec3 localRotationDirection = engine::kUp;
  engine::Ref<engine::Rigidbody> targetRigidbody;
  engine::Ref<engine::Collider> targetCollider;
  bool isPhysical = true;

  /// Whether the fast spin was the one started last.
  bool drillAnimationEnabled = true;
  engine::Tween idleSequance;
  engine::Tween drillSequace;
  engine::Vec3 restPosition;
  engine::Quat restRotation;
};

/// Passes everything on to the parts of a drill skin.
class DrillAnimation : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  virtual void PlayIdleAnimation() { ForAll(&DrillAnimationPartBase::PlayIdleAnimation); }
  virtual void StopIdleAnimation() { ForAll(&DrillAnimationPartBase::StopIdleAnimation); }
  virtual void PlayDrillAnimation() { ForAll(&DrillAnimationPartBase::PlayDrillAnimation); }
  virtual void StopDrillAnimation() { ForAll(&DrillAnimationPartBase::StopDrillAnimation); }
  void Explode(engine::Vec3 force, engine::ForceMode mode) { ForAll(&DrillAnimationPartBase::Explode, force, mode); }
  void Revive() { ForAll(&DrillAnimationPartBase::Revive); }
  void DetectCollisions(bool detect) { ForAll(&DrillAnimationPartBase::DetectCollisions, detect); }

 private:
  void OnStart() override;

  template <class... Args>
  void ForAll(void (DrillAnimationPartBase::*operation)(Args...), Args... args) {
    for (const auto& part : additionalParts) (*part.*operation)(args...);
  }

  std::vector<engine::Ref<DrillAnimationPartBase>> additionalParts;
  bool playOnAwake = true;
};

}  // namespace gameplay
