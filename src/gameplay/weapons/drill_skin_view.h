#pragma once

#include "engine/assets/fields.h"
#include "gameplay/weapons/base_skin_view.h"
#include "gameplay/weapons/drill_animation.h"

namespace gameplay {

/// The top component of a drill skin. Its origin is the very tip, and it points along +Z.
class DrillSkinView final : public BaseSkinView {
 public:
  void Describe(engine::Fields& fields) override {
    BaseSkinView::Describe(fields);
    fields("drillAnimation", drillAnimation);
  }

  void Explode(engine::Vec3 force, engine::ForceMode mode) { drillAnimation->Explode(force, mode); }
  void Revive() { drillAnimation->Revive(); }
  void DetectCollisions(bool detect) { drillAnimation->DetectCollisions(detect); }

  engine::Ref<DrillAnimation> drillAnimation;
};

}  // namespace gameplay
