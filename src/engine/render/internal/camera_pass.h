#pragma once

#include "engine/render/internal/shadow_map.h"

namespace engine::internal {

/// Draws what one camera sees: the sun's shadow map, then opaque things, the sky and transparent things. Foreground
/// renderers keep the near end of the depth range to themselves, so that nothing else can come in front of them.
class CameraPass {
 public:
  CameraPass(Device& device, Batcher& batcher) : device(device), batcher(batcher), shadowMap(device, batcher) {}

  /// Leaves the picture in the target's samples, for the caller to resolve.
  void Draw(const Camera& camera, const RenderTexture& target);

 private:
  enum class Purpose { Picture, Shadows };

  void Collect(const Camera& camera, const Frustum& volume, Purpose purpose);
  bool DrawShadows(const Camera& camera, const Light* sun);
  void DrawPicture(const Material* sky);
  /// Draws runs of foreground and other items, each in its own share of the depth range when `split`.
  void DrawLayered(std::span<const DrawList::Item> items, bool split);
  void SetLayer(bool foreground, bool split);

  Device& device;
  Batcher& batcher;
  ShadowMap shadowMap;
  BuiltInMaterial lineMaterial{"ui"};
  DrawList list;
};

}  // namespace engine::internal
