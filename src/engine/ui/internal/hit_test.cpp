/*
 * Finds what a touch at a screen pixel meets: canvases are walked in drawing order, parents before
 * children, and the list is then reversed to put the topmost first. Canvas groups and masks prune
 * whole subtrees on the way down. Controls are looked up from the hit node towards the root, and
 * the same mask test, run upwards, picks out the pixels of a node that stay uncut.
 */
#include "engine/ui/internal/hit_test.h"

#include "engine/core/global.h"
#include "engine/platform/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/control.h"
#include "engine/ui/graphic.h"
#include "engine/ui/internal/ui_system.h"
#include "engine/ui/internal/ui_tree.h"
#include "engine/ui/mask.h"

namespace engine::internal {
namespace {

// Negative insets make `Shrink` grow the rectangle, so a margin of 10 adds 10 on that side. A
// pixel without a local point covers nothing.
bool Covers(const Canvas& canvas, const Node& node, Vec2 pixel, const Insets& margin = {}) {
  const std::optional<Vec2> point = canvas.ScreenToLocal(node, pixel);
  return point && Insets{-margin.min, -margin.max}.Shrink(RectOf(node)).Contains(*point);
}

// Only the node's rectangle counts here, not its sprite, and an inverted mask cuts nothing.
bool CutsAway(const Canvas& canvas, const Node& node, Vec2 pixel) {
  const auto* mask = Enabled<Mask>(node);
  return (Enabled<RectMask>(node) || (mask && !mask->inverted)) && !Covers(canvas, node, pixel);
}

// An enabled control decides alone: the `raycastTarget` of a graphic beside it is not asked.
bool StopsTouch(const Canvas& canvas, const Node& node, Vec2 pixel) {
  if (const auto* control = Enabled<Control>(node)) return Covers(canvas, node, pixel, control->touchMargin);
  const auto* graphic = Enabled<Graphic>(node);
  return graphic && graphic->raycastTarget && Covers(canvas, node, pixel);
}

void CollectHits(Canvas& canvas, Node& node, const GroupState& groups, Vec2 pixel, std::vector<Hit>& hits) {
  // Nothing below could undo this, as `Enter` never raises alpha or turns a flag back on.
  if (!groups.blocksRaycasts || groups.alpha < kInvisible) return;
  // Comes before the node's own mask, which cuts only its children, so a touch margin still
  // reaches past that mask.
  if (StopsTouch(canvas, node, pixel)) hits.push_back({&node, &canvas});
  if (CutsAway(canvas, node, pixel)) return;
  ForEachUiChild(node, [&](Node& child) { CollectHits(canvas, child, groups.Enter(child), pixel, hits); });
}

bool IsMasked(const Canvas& canvas, const Node* node, Vec2 pixel) {
  return node && (CutsAway(canvas, *node, pixel) || IsMasked(canvas, node->Parent(), pixel));
}

}  // namespace

std::vector<Hit> HitsAt(Vec2 pixel) {
  std::vector<Hit> hits;
  for (Canvas* canvas : Global<UiSystem>().CanvasesInOrder()) {
    // A nested canvas is left out of its parent's walk, so the groups above it have to be gathered
    // here.
    CollectHits(*canvas, *canvas->GetNode(), GroupState::At(canvas->GetNode()), pixel, hits);
  }
  std::ranges::reverse(hits);
  return hits;
}

// Only the topmost hit counts: a graphic with no control on it or among its ancestors hides the
// controls underneath and gives null.
Control* ControlAt(Vec2 pixel) {
  const std::vector<Hit> hits = HitsAt(pixel);
  return hits.empty() ? nullptr : ControlOver(hits.front().node);
}

Control* ControlOver(const Node* node) {
  if (!node) return nullptr;
  Control* own = Enabled<Control>(*node);
  return own ? own : ControlOver(node->Parent());
}

std::vector<Vec2> UnmaskedPixels(const Canvas& canvas, const Node& node) {
  // The middle comes first: across a width of 200 that starts at -100, the points are 0, -40, 40,
  // -80 and 80.
  constexpr float kShares[] = {0.5f, 0.3f, 0.7f, 0.1f, 0.9f};
  const Rect rect = RectOf(node);
  const Rect screen{Vec2(), Vec2(Global<Screen>().size)};
  std::vector<Vec2> pixels;
  for (float y : kShares) {
    for (float x : kShares) {
      const Vec3 point = node.TransformPoint(Vec3(rect.position + rect.size * Vec2(x, y), 0));
      const Vec2 pixel = glm::round(canvas.WorldToScreen(point));
      const bool shows = screen.Contains(pixel) && canvas.ScreenToLocal(node, pixel);
      // Starts at the parent because a node's own mask does not cut the node itself.
      if (shows && !IsMasked(canvas, node.Parent(), pixel)) pixels.push_back(pixel);
    }
  }
  return pixels;
}

}  // namespace engine::internal
