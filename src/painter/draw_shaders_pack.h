#pragma once

#include <memory>

#include "engine/assets/fields.h"
#include "engine/render/shader.h"

namespace painter {

/// The three shaders that a `ModelDrawer` paints with.
struct DrawShadersPack : engine::Config {
  void Describe(engine::Fields& fields) override {
    fields("islandFillerShader", islandFillerShader);
    fields("islandCheckerShader", islandCheckerShader);
    fields("paintingShader", paintingShader);
  }

  /// Marks the texels that the mesh covers in UV space.
  std::shared_ptr<engine::Shader> islandFillerShader;
  /// Carries the freshly painted texels into the painted texture.
  std::shared_ptr<engine::Shader> islandCheckerShader;
  std::shared_ptr<engine::Shader> paintingShader;
};

}  // namespace painter
