#pragma once

#include "event/waves/turret/turret_looks.h"

namespace engine {
class ParticleSystem;
}

namespace event {

/// The turret's body. It moves only while its controller calls `Rotate` and `Floating` every frame.
class TurretView final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  engine::Vec3 Position() const { return GetNode()->Position(); }
  engine::Vec3 BulletSpawnPoint() const { return bulletSpawnPoint->Position(); }

  /// Flashes, and turns the head that way for a while.
  void Shot(engine::Vec3 aimPoint);
  void Rotate();
  void Floating();
  void ImproveView() { looks.Show(true); }

 private:
  void OnWake() override;

  engine::Ref<engine::Node> bulletSpawnPoint;
  engine::Ref<engine::Node> rotationRoot;
  engine::Ref<engine::Node> moveRoot;
  /// The share of the remaining turn that is made in a second.
  float rotationSpeed = 20;
  float resetRotationSpeed = 5;
  /// Seconds after a shot until the head goes back to rest.
  float resetRotationTime = 3;
  TurretLooks looks;
  engine::Ref<engine::ParticleSystem> shootEffect;
  /// The most that the body rises or sinks in one frame, in metres, and its swings up or down in a second.
  float heightAmplitude = 1;
  float frequency = 1;

  float lastLookTime = 0;
  engine::Vec3 pointToShoot;
  engine::Quat startRotation;
};

}  // namespace event
