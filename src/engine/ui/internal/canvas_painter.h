#pragma once

#include <vector>

#include "engine/ui/internal/canvas_batch.h"
#include "engine/ui/internal/clipping.h"

namespace engine {
class Button;
class Canvas;
}  // namespace engine

namespace engine::internal {

/// Walks one canvas and draws its graphics, flattened into its plane. Masks cut the triangles themselves, so they
/// need neither stencil nor scissor and work at any angle.
class CanvasPainter {
 public:
  CanvasPainter(CanvasBatch& batch, DrawList& list) : batch(batch), list(list) {}

  void Paint(const Canvas& canvas);

 private:
  /// A convex piece of what masks leave visible.
  struct Window {
    std::vector<HalfPlane> sides;
    std::optional<MaskPatch> patch{};
  };
  using Windows = std::vector<Window>;

  /// What a node inherits.
  struct State {
    Mat4 toCanvas;
    Color tint = kWhite;
    /// Null outside any mask.
    const Windows* windows = nullptr;
  };

  void PaintNode(const Node& node, State state);
  void Build(const Graphic& graphic, const State& state);
  void Draw(const Graphic& graphic, const State& state);

  static void Press(const Button& button, State& state);
  static Windows RectWindows(const Node& node, const State& state);
  /// From the mesh that was built last.
  Windows ShapeWindows(const Sprite* sprite, bool inverted) const;
  static Windows Overlap(const Windows* outer, Windows inner);

  CanvasBatch& batch;
  DrawList& list;
  Mat4 toWorld;
  UiMesh mesh;
  UiMesh piece;
};

}  // namespace engine::internal
