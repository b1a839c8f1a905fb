#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace engine {
class Camera;
}

namespace flow {

/// Keeps a hint's hand on what the hint is about: the nearest live target of one kind that is in view. While there is
/// none it stays where it is. Its canvas must be an overlay.
class HintSpot final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

 private:
  void OnEnable() override { Follow(1); }
  void OnLateFrame() override;
  /// Goes that share of the way.
  void Follow(float share);
  /// In pixels.
  std::optional<engine::Vec2> FindTarget(const engine::Camera& camera) const;

  engine::LayerMask layers;
  /// The names that the target's node may have, such as a bone's; empty for any.
  std::vector<std::string> parts;
  /// In metres from the camera.
  float range = 12;
  /// The hand glides, so that it does not shake with a ragdoll. After this many seconds a third of the way is left.
  float lag = 0.08f;
};

}  // namespace flow
