#pragma once

#include "engine/scene/component.h"

namespace engine {
class Renderer;
}

namespace gameplay {

/// Tiles the texture of a unit slab by its node's scale, so the pattern has one size on roofs of every size.
class RoofMaterialView : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

 private:
  void OnWake() override;

  engine::Ref<engine::Renderer> renderer;
  /// Metres for each repeat, along X and Z.
  engine::Vec2 scaleCoefficient{7, 7};
};

}  // namespace gameplay
