#pragma once

#include <memory>

#include "engine/render/property_set.h"

namespace engine {

class Material;

/// What holds for every camera, as `Global<RenderSettings>()`. Values stay until somebody sets others.
struct RenderSettings {
  /// Properties and keywords that reach every shader; a material's own property goes before one here.
  PropertySet globals;
  /// Drawn behind everything by cameras that clear to the sky; see shaders/sky.glsl for what its shader must do.
  std::shared_ptr<Material> skybox;
  /// How far from a camera shadows are drawn, in metres. Further makes them coarser; 0 turns them off.
  float shadowDistance = 15;
};

}  // namespace engine
