/*
 * Works out where scroll content has to stand, by negating the sum of the viewport's position and
 * that of the wanted spot.
 */
#include "gameplay/util/extentions.h"

#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"

namespace gameplay::Extentions {

engine::Vec2 GetSnapToPositionToBringChildIntoView(engine::ScrollView& scrollView, const engine::Node& child) {
  engine::Canvas::ForceUpdateCanvases();
  const engine::Vec2 scrolled = scrollView.NormalizedPosition();
  // Only x is clamped: a view at 1.2 goes back to 1, and y is written back as it was read.
  scrollView.SetNormalizedPosition({engine::Clamp01(scrolled.x), scrolled.y});
  // With the viewport at x = 10 and the child at x = 250, the content belongs at -260.
  return {-(scrollView.Viewport()->GetNode()->LocalPosition().x + child.LocalPosition().x), 0};
}

engine::Vec2 SnapVertical(const engine::ScrollView& scrollView, engine::Vec2 position) {
  engine::Canvas::ForceUpdateCanvases();
  return -(position + engine::Vec2(scrollView.Viewport()->GetNode()->LocalPosition()));
}

}  // namespace gameplay::Extentions
