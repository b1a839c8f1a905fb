#pragma once

#include "gameplay/environment/door_part.h"

namespace gameplay {

/// A door part that dents while it stands and is swapped for its debris when it bursts.
class BlendedDoorPart : public DoorPart {
 public:
  void Describe(engine::Fields& fields) override;
  void Explode() override;

 private:
  void HitAnimation() override;

  engine::Ref<engine::SkinnedMeshRenderer> partRenderer;
  engine::Ref<engine::Node> partsRoot;
};

}  // namespace gameplay
