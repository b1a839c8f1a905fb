#pragma once

#include <optional>

#include "engine/assets/assets.h"
#include "engine/render/material.h"

namespace engine::internal {

/// A material that the renderer itself needs, made from its shader on first use.
class BuiltInMaterial {
 public:
  explicit BuiltInMaterial(const char* shaderKey) : shaderKey(shaderKey) {}

  /// Null, with one error logged, if the shader is missing or broken.
  const Material* Get() {
    if (!material) {
      const std::shared_ptr<Shader> shader = Assets::Load<Shader>(shaderKey);
      material = shader ? std::make_unique<Material>(shader) : nullptr;
    }
    return material->get();
  }

 private:
  const char* shaderKey;
  std::optional<std::unique_ptr<Material>> material;
};

}  // namespace engine::internal
