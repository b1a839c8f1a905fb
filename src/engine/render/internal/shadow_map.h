#pragma once

#include "engine/render/frustum.h"
#include "engine/render/internal/batcher.h"
#include "engine/render/internal/built_in_material.h"

namespace engine {
class Camera;
class Light;
}  // namespace engine

namespace engine::internal {

/// The sun's depth picture of what lies before a camera. One map serves each camera in turn.
class ShadowMap {
 public:
  ShadowMap(Device& device, Batcher& batcher);

  /// Aims the map at the first `distance` metres of the camera's view. Returns the volume whose contents can cast.
  Frustum Aim(const Camera& camera, const Light& sun, float distance);
  /// Draws the opaque items of the list, which it changes. False if there were none.
  bool Draw(DrawList& casters);
  /// Lets the shaders of the device's current view read the map.
  void Share(float strength);

 private:
  Device& device;
  Batcher& batcher;
  BuiltInMaterial caster{"shadow_caster"};
  GlObject texture;
  GlObject framebuffer;
  Mat4 viewProjection{1};
  /// In metres.
  float texel = 0;
};

}  // namespace engine::internal
