/*
 * Fades canvas groups and changes a rectangle's pivot or anchors without a visible jump, by
 * working out or saving the position around the change.
 */
#include "framework/ui/widgets/layout_helpers.h"

#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"

namespace framework {

engine::Tween CanvasGroupTween::DoAlpha(engine::CanvasGroup& group, float endValue, float duration) {
  // Both lambdas hold the group by reference and run after this function has returned, so the
  // tween must not outlive the group.
  const auto get = [&group] { return group.alpha; };
  const auto set = [&group](float alpha) { group.alpha = alpha; };
  return engine::tween::To(&group, get, set, endValue, duration).Targeting(&group);
}

void RectTransformExt::SetPivot(engine::RectTransform* rect, engine::Vec2 pivot) {
  if (!rect) return;
  engine::Node& node = *rect->GetNode();
  // The node's position is that of its pivot. With width 100, x 200 and the pivot going from 0.5
  // to 0, x becomes 200 - 100 * 0.5 = 150, the left edge.
  const engine::Vec3 position = node.LocalPosition() - engine::Vec3(rect->Size() * (rect->Pivot() - pivot), 0);
  rect->SetPivot(pivot);
  node.SetLocalPosition(position);
}

void RectTransformExt::SetAnchor(engine::RectTransform& rect, engine::Vec3 anchorMin, engine::Vec3 anchorMax) {
  const engine::Vec3 position = rect.GetNode()->Position();
  rect.SetAnchors(engine::Vec2(anchorMin), engine::Vec2(anchorMax));
  rect.GetNode()->SetPosition(position);
}

}  // namespace framework
