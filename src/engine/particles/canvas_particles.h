#pragma once

#include <memory>

#include "engine/ui/graphic.h"

namespace engine {

/// Draws the `ParticleSystem` on its node as a part of a canvas, in the canvas's order and whatever its mode. That
/// system must be simulated in local space, which is in canvas units, and have no material of its own.
class CanvasParticles : public Graphic {
 public:
  void Describe(Fields& fields) override;
  void PopulateMesh(UiMesh& mesh) const override;
  GraphicSource Source() const override { return {.texture = texture.get()}; }

  std::shared_ptr<Texture> texture;
};

}  // namespace engine
