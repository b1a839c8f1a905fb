#pragma once

#include "gameplay/environment/door_entity.h"

namespace gameplay {

class BrokenPart;

/// A door that dents and finally flies off in one piece, along its node's right axis.
class MetalDoorEntity : public DoorEntity {
 public:
  void Describe(engine::Fields& fields) override;

 private:
  void HitDoorAnimation() override;
  void ExplodeParts() override;

  engine::Ref<engine::SkinnedMeshRenderer> doorRenderer;
  engine::Ref<BrokenPart> brokenDoor;
  /// An impulse, in newton seconds.
  float explodeForce = 15;
};

}  // namespace gameplay
