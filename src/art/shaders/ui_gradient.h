#pragma once

#include "engine/ui/graphic.h"

namespace art {

/// A rectangle whose corners take their colours from a gradient.
class UIGradient : public engine::Graphic {
 public:
  void Describe(engine::Fields& fields) override;
  void PopulateMesh(engine::UiMesh& mesh) const override;

  engine::Gradient gradient;
  /// In radians: 0 runs upwards, a quarter turn to the right.
  float direction = 0;
};

/// A graphic that can stop touches and draws nothing.
class NonDrawingGraphic : public engine::Graphic {
 public:
  void PopulateMesh(engine::UiMesh& mesh) const override { mesh.Clear(); }
};

}  // namespace art
