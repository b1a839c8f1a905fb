#pragma once

#include <vector>

#include "gameplay/environment/drillable_obstacle.h"

namespace engine {
class Collider;
}

namespace gameplay {

class DoorPart;

/// A door across the route. Once a route point waits for it, every part that it loses leaves less of it to drill.
class DoorEntity : public DrillableObstacle {
 public:
  void Describe(engine::Fields& fields) override;
  void Initialize() override;

 protected:
  void OnStart() override;
  void Die() override;
  // Both follow every hit, in this order.
  virtual void HitDoorAnimation() {}
  virtual void HealthChanged() {}
  /// Bursts the parts that are still standing.
  virtual void ExplodeParts();

 private:
  void ShowWear() final;
  void OnPartDestroyed(float share);

  engine::Ref<engine::Collider> solidCollider;
  std::vector<engine::Ref<DoorPart>> doorParts;
  engine::Ref<engine::ParticleSystem> dieParticleSystem;
};

}  // namespace gameplay
