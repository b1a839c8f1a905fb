/*
 * Walks a canvas depth first, so parents are drawn before their children, and passes transform,
 * tint and mask windows down by value. Each visible graphic is built into the shared mesh in
 * canvas space, then drawn whole or cut once per window. A mask turns that same mesh into windows
 * for its children, so this has to happen before the first child is built over it.
 */
#include "engine/ui/internal/canvas_painter.h"

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/internal/ui_tree.h"
#include "engine/ui/mask.h"

namespace engine::internal {
namespace {

Vec2 Flattened(const Mat4& matrix, Vec2 point) { return Vec2(TransformPoint(matrix, Vec3(point, 0))); }

}  // namespace

void CanvasPainter::Paint(const Canvas& canvas) {
  const Node& root = *canvas.GetNode();
  toWorld = root.LocalToWorld();
  // Takes only the groups above the canvas, as PaintNode enters the root's own.
  PaintNode(root, {.tint = kWhite.WithAlpha(GroupState::At(root.Parent()).alpha)});
}

void CanvasPainter::PaintNode(const Node& node, State state) {
  state.tint.a *= GroupState().Enter(node).alpha;
  if (state.tint.a < kInvisible) return;
  // Comes before building, so that the button's own graphic moves and tints along with its
  // children.
  if (const auto* button = Enabled<Button>(node)) Press(*button, state);

  const auto* graphic = Enabled<Graphic>(node);
  const auto* mask = graphic ? Enabled<Mask>(node) : nullptr;
  // A mask is built even when its graphic is transparent, because its shape is read from the mesh.
  if (graphic && (mask || graphic->color.a >= kInvisible)) {
    Build(*graphic, state);
    if (!mask || mask->showGraphic) Draw(*graphic, state);
  }
  Windows windows;
  if (mask || Enabled<RectMask>(node)) {
    // The children point to this local list, which lives until they have all been painted.
    windows = Overlap(state.windows,
                      mask ? ShapeWindows(graphic->Source().sprite, mask->inverted) : RectWindows(node, state));
    state.windows = &windows;
  }
  ForEachUiChild(node, [&](const Node& child) {
    const Mat4 toParent = Trs(child.LocalPosition(), child.LocalRotation(), child.LocalScale());
    PaintNode(child, {state.toCanvas * toParent, state.tint, state.windows});
  });
}

void CanvasPainter::Press(const Button& button, State& state) {
  if (!button.interactable) state.tint = state.tint * button.disabledTint;
  const float scale = Lerp(1.0f, button.pressedScale, button.Depth());
  // Keeps the centre in place while scaling: with a scale of 0.9 a centre at x = 50 shifts by 5,
  // and 50 * 0.9 + 5 is 50 again. The sink is then taken off the height.
  const Vec2 shift = RectOf(*button.GetNode()).Center() * (1 - scale) - Vec2(0, button.sink * button.Depth());
  state.toCanvas *= Trs(Vec3(shift, 0), Quat(), Vec3(scale));
}

void CanvasPainter::Build(const Graphic& graphic, const State& state) {
  mesh.Clear();
  graphic.PopulateMesh(mesh);
  for (UiVertex& vertex : mesh.vertices) {
    vertex.position = Flattened(state.toCanvas, vertex.position);
    vertex.color = vertex.color * state.tint;
  }
}

void CanvasPainter::Draw(const Graphic& graphic, const State& state) {
  // No list means no mask, so the mesh is drawn whole; an empty list draws nothing.
  if (!state.windows) return batch.Add(list, graphic, mesh, toWorld, nullptr);
  for (const Window& window : *state.windows) {
    piece.Clear();
    Clip(mesh, window.sides, piece);
    batch.Add(list, graphic, piece, toWorld, window.patch ? &*window.patch : nullptr);
  }
}

CanvasPainter::Windows CanvasPainter::RectWindows(const Node& node, const State& state) {
  const Rect rect = RectOf(node);
  std::array corners{Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)};
  for (Vec2& corner : corners) corner = Flattened(state.toCanvas, rect.position + rect.size * corner);
  const auto sides = SidesOf(corners);
  return {{{sides.begin(), sides.end()}}};
}

CanvasPainter::Windows CanvasPainter::ShapeWindows(const Sprite* sprite, bool inverted) const {
  Windows windows;
  Bounds box;
  for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    const auto corner = [&](int offset) { return mesh.vertices[mesh.indices[i + offset]]; };
    const std::array points{corner(0).position, corner(1).position, corner(2).position};
    // A triangle without area has no inside, and MaskPatch::UvAt would divide by zero.
    if (Winding(points[0], points[1], points[2]) == 0) continue;
    for (Vec2 point : points) box.Encapsulate(Vec3(point, 0));
    // An inverted mask without a sprite hides its whole box, so its triangles add no windows.
    if (inverted && !sprite) continue;
    const auto sides = SidesOf(points);
    windows.push_back({{sides.begin(), sides.end()}, MaskPatch{{corner(0), corner(1), corner(2)}, sprite, inverted}});
  }
  if (!inverted) return windows;
  // A hole with no shape hides nothing: a window without sides lets everything through.
  if (box.IsEmpty()) return {Window()};

  // A hole leaves everything around it as well: to the left, to the right, and above and below between those two.
  const HalfPlane left{Vec2(box.min), {-1, 0}};
  const HalfPlane right{Vec2(box.max), {1, 0}};
  // The four outer windows do not overlap, so nothing see-through is drawn twice. For a hole from
  // x = 10 to 30 they cover x below 10, x above 30, and the strips above and below between those.
  for (const HalfPlane& beside : {left, right}) windows.push_back({.sides = {beside}});
  for (const HalfPlane& beyond : {HalfPlane{Vec2(box.min), {0, -1}}, HalfPlane{Vec2(box.max), {0, 1}}}) {
    windows.push_back({{left.Opposite(), right.Opposite(), beyond}});
  }
  return windows;
}

// Pairs every outer window with every inner one, so 2 and 3 give 6. Convex pieces overlap where
// the sides of both hold, so joining the lists is enough.
CanvasPainter::Windows CanvasPainter::Overlap(const Windows* outer, Windows inner) {
  if (!outer) return inner;
  Windows both;
  for (const Window& first : *outer) {
    for (Window second : inner) {
      second.sides.insert(second.sides.end(), first.sides.begin(), first.sides.end());
      // A window carries a single patch, and the inner mask's goes first.
      if (!second.patch) second.patch = first.patch;
      both.push_back(std::move(second));
    }
  }
  return both;
}

}  // namespace engine::internal
