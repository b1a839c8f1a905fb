#pragma once

#include <optional>

#include "engine/render/renderer.h"

namespace engine {

enum class CanvasMode {
  /// Covers the screen and is drawn after every camera. Its world units are pixels.
  Overlay,
  /// Fills the view of `camera` and is drawn by it, so models and particles can go between its parts. Like any
  /// renderer it must be on a layer that the camera sees. Without a camera it acts as an overlay.
  Camera,
  /// Stays where its node is, with the size of its `RectTransform`.
  World,
};

/// The root of a tree of UI, which it lays out every frame and draws parents first. A canvas inside another one keeps
/// that one's mode and camera, and only gives its own part of the tree another sorting order. A higher
/// `sortingOrder` is drawn later and touched first.
class Canvas : public Renderer {
 public:
  /// Lays out every canvas now, instead of at the end of the frame.
  static void ForceUpdateCanvases();

  void Describe(Fields& fields) override;
  int WakeOrder() const override { return kEngineOrder - 1; }

  /// Pixels to a canvas unit, as its `CanvasScaler` says.
  float ScaleFactor() const;
  bool IsOverlay() const;
  bool IsInWorld() const { return Outermost().mode == CanvasMode::World; }
  /// The camera it is touched through; null for an overlay.
  Camera* ViewCamera() const;
  Vec2 WorldToScreen(Vec3 point) const;
  /// The point of a node's plane that lies under a pixel, in the node's space. None if it is flat or behind the camera.
  std::optional<Vec2> ScreenToLocal(const Node& node, Vec2 pixel) const;

  /// Fits the canvas to the screen and lays out all that is on it.
  void UpdateLayout();

  Bounds WorldBounds() const override;
  void Submit(DrawList& list, const Camera& viewer) override;

  CanvasMode mode = CanvasMode::Overlay;
  /// For a canvas in the world, the main camera stands in.
  Ref<Camera> camera;
  /// In metres from the camera.
  float planeDistance = 100;

 private:
  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;
  const Canvas& Outermost() const;
  void FitToScreen();
};

/// Scales the canvas on its node so that a layout made for one resolution suits any screen.
class CanvasScaler : public Component {
 public:
  enum class Mode {
    Expand,  ///< The whole reference fits, and the canvas is larger on one axis.
    Shrink,  ///< The reference covers the screen.
    MatchWidthOrHeight,
  };

  void Describe(Fields& fields) override;
  float ScaleFor(Vec2 screenSize) const;

  Vec2 referenceResolution{1080, 1920};
  Mode mode = Mode::Expand;
  /// 0 follows the width, 1 the height.
  float match = 0;
};

}  // namespace engine
