#pragma once

#include <memory>
#include <vector>

#include "engine/render/frustum.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace engine {

class CommandBuffer;
class Light;

enum class CameraClear {
  Sky,    ///< The skybox, or the background colour when there is none.
  Color,  ///< The background colour.
  Depth,  ///< Draws over what the cameras before it drew.
  Nothing,
};

/// Looks along its node's +Z, whatever the node's scale, and fills the screen or its target texture.
///
/// Screen points are in pixels and viewport points from 0 to 1, both from the bottom left; their z is metres along the
/// view's axis, negative behind the camera.
class Camera : public Component {
 public:
  /// The first enabled camera on a node tagged "MainCamera"; null if there is none.
  static Camera* Main();

  void Describe(Fields& fields) override;
  int WakeOrder() const override { return kEngineOrder; }

  Vec2i PixelSize() const;
  /// Width over height.
  float Aspect() const;
  Mat4 ViewMatrix() const;
  Mat4 ProjectionMatrix() const;
  Mat4 ViewProjection() const { return ProjectionMatrix() * ViewMatrix(); }
  Frustum GetFrustum() const { return Frustum(ViewProjection()); }
  /// What it sees up to that many metres along its axis, which lie beyond `nearClip`, and no farther than `farClip`.
  Frustum GetFrustum(float distance) const;

  Vec3 WorldToViewportPoint(Vec3 world) const;
  Vec3 ViewportToWorldPoint(Vec3 viewport) const;
  Vec3 WorldToScreenPoint(Vec3 world) const;
  Vec3 ScreenToWorldPoint(Vec3 screen) const;
  /// Both start on the near plane.
  Ray ViewportPointToRay(Vec2 viewport) const;
  Ray ScreenPointToRay(Vec2 screen) const;

  /// The buffer runs after everything else in each frame that the camera is enabled, whether or not the screen is
  /// drawn. Added twice it runs twice; removing takes out every such entry.
  void AddCommandBuffer(std::shared_ptr<CommandBuffer> buffer) { commandBuffers.push_back(std::move(buffer)); }
  void RemoveCommandBuffer(const std::shared_ptr<CommandBuffer>& buffer) { std::erase(commandBuffers, buffer); }
  const std::vector<std::shared_ptr<CommandBuffer>>& CommandBuffers() const { return commandBuffers; }

  /// Vertical, in degrees.
  float fieldOfView = 60;
  bool orthographic = false;
  /// Half the height of an orthographic view, in metres.
  float orthographicSize = 5;
  float nearClip = 0.1f;
  float farClip = 300;
  /// Within this many metres what is in the world thins out into the background, and is gone within six tenths of it:
  /// what comes that close neither fills the picture nor shows its inside. A body fades with what is painted or worn on
  /// it, the see-through as much as the opaque. Scenery whose bounds hold all of that space around the camera, such as
  /// the room it stands in, is left whole, and so are the foreground, what the camera carries and effects such as
  /// smoke and flashes. 0 turns it off.
  float nearFade = 0;
  LayerMask cullingMask = LayerMask::All();
  /// Cameras draw in rising order of this, those with a target texture first.
  float depth = 0;
  CameraClear clear = CameraClear::Sky;
  Color backgroundColor = kBlack;
  /// Off saves the shadow pass.
  bool shadows = true;
  /// When set, the only light that this camera sees.
  Ref<Light> light;
  /// Null for the screen.
  std::shared_ptr<RenderTexture> targetTexture;

 private:
  void OnEnable() override;
  void OnDisable() override;
  Mat4 ProjectionTo(float farthest) const;
  /// Half the width and height, in metres, of what is seen at that distance.
  Vec2 HalfViewAt(float distance) const;

  std::vector<std::shared_ptr<CommandBuffer>> commandBuffers;
};

}  // namespace engine
