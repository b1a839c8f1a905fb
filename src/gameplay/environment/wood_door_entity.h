#pragma once

#include "gameplay/environment/broken_part.h"
#include "gameplay/environment/door_entity.h"

namespace gameplay {

/// A door that bends, cracks through a series of looks and bursts into planks.
class WoodDoorEntity : public DoorEntity {
 public:
  void Describe(engine::Fields& fields) override;

 private:
  void OnStart() override;
  void HitDoorAnimation() override;
  void HealthChanged() override;
  void ExplodeParts() override;

  std::vector<BrokenLayer> brokenLayers;
  BrokenParts brokenParts;
  float explodeForce = 10;
  float explodeRadius = 5;
  std::vector<engine::Ref<engine::SkinnedMeshRenderer>> skinnedMeshRenderers;
  /// Without it `explodeForce` is an impulse along the node's right axis.
  bool useExplosionForce = true;
};

}  // namespace gameplay
