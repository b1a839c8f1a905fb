#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace engine {
class Image;
class Material;
}  // namespace engine

namespace flow {

/// Scrolls an image's texture for ever, on unscaled time. The sprite has to tile.
class OffsetImageMaterialLoop final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  void KillAll() { sequence.Kill(); }

 private:
  void OnWake() override;
  void OnStart() override;

  engine::Ref<engine::Image> image;
  /// The seconds in which the texture's offset moves on by `direction`.
  float duration = 15;
  engine::Vec2 direction;
  engine::Tween sequence;
  engine::Ref<engine::Material> material;
};

}  // namespace flow
