/*
 * Derives a node's local position and size from its parent's rectangle, through anchors, a pivot
 * and offsets. The node's own position can also be set directly, so `placedAt` remembers where
 * this class last put it; a difference means that something else moved the node, and the anchored
 * position is then worked out from where it is. `Place` has to run again after the parent changes
 * size, while `GetRect` works the size out on each call.
 */
#include "engine/ui/rect_transform.h"

namespace engine {

RectTransform& RectTransform::Of(Node& node) {
  if (auto* own = node.Get<RectTransform>()) return *own;
  auto added = std::make_unique<RectTransform>();
  added->anchors = {Vec2(0), Vec2(1)};
  return static_cast<RectTransform&>(*node.Add(std::move(added)));
}

void RectTransform::Describe(Fields& fields) {
  fields("anchor", anchors);
  fields("pivot", pivot);
  fields("position", anchoredPosition);
  fields("size", sizeDelta);
  fields("margin", margin);
  // Not for content: it is listed so that a copy of a live node does not take itself to have been moved.
  fields("placedAt", placedAt);
}

// Turns a margin into size and position on the stretched axes; the others keep what they have.
// Margins of 10 and 30 with a centred pivot give a size of -40 and a position of 10 - 20 = -10.
void RectTransform::OnContentRead() {
  if (!margin) return;
  for (int axis : {0, 1}) {
    if (anchors.min[axis] == anchors.max[axis]) continue;
    sizeDelta[axis] = -margin->Total()[axis];
    anchoredPosition[axis] = margin->min[axis] + sizeDelta[axis] * pivot.point[axis];
  }
  margin.reset();
}

Vec2 RectTransform::AnchoredPosition() const {
  const Vec2 actual(GetNode()->LocalPosition());
  return actual == placedAt ? anchoredPosition : actual - AnchorPoint();
}

// `placedAt` is stored even if the node is already there, or `AnchoredPosition` would take it for
// moved.
void RectTransform::SetAnchoredPosition(Vec2 position) {
  anchoredPosition = position;
  placedAt = AnchorPoint() + position;
  const Vec3 actual = GetNode()->LocalPosition();
  if (Vec2(actual) != placedAt) GetNode()->SetLocalPosition(Vec3(placedAt, actual.z));
}

// An unmoved node keeps its anchored position and follows its anchors; a moved one has its new
// place adopted.
void RectTransform::Place() { SetAnchoredPosition(AnchoredPosition()); }

void RectTransform::SetSizeDelta(Vec2 size) { sizeDelta = size; }

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
  // Read before the anchors change, since for a moved node the result depends on them. The offset
  // is kept, so the node itself may move.
  const Vec2 position = AnchoredPosition();
  anchors = {min, max};
  SetAnchoredPosition(position);
}

void RectTransform::SetPivot(Vec2 point) {
  const Vec2 position = AnchoredPosition();
  pivot.point = point;
  SetAnchoredPosition(position);
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
  sizeDelta = max - min;
  SetAnchoredPosition(min + sizeDelta * pivot.point);
}

Rect RectTransform::GetRect() const {
  const Vec2 size = sizeDelta + AnchorSpan();
  // The origin is the pivot, so a width of 200 with a pivot of 0.5 runs from -100 to 100.
  return {-size * pivot.point, size};
}

void RectTransform::SetSize(Vec2 size) { sizeDelta = size - AnchorSpan(); }

std::array<Vec3, 4> RectTransform::WorldCorners() const {
  const Rect rect = GetRect();
  const auto corner = [&](float x, float y) {
    return GetNode()->TransformPoint(Vec3(rect.position + rect.size * Vec2(x, y), 0));
  };
  // Bottom left, top left, top right, bottom right.
  return {corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)};
}

Rect RectTransform::ParentRect() const {
  const Node* parent = GetNode()->Parent();
  return parent ? RectOf(*parent) : Rect();
}

Vec2 RectTransform::AnchorSpan() const {
  // Anchors that coincide span nothing, which saves working out the rectangles of the parents.
  return anchors.min == anchors.max ? Vec2() : ParentRect().size * (anchors.max - anchors.min);
}

Vec2 RectTransform::AnchorPoint() const {
  const Rect parent = ParentRect();
  // Stretched anchors are blended by the pivot: from 0 to 1 with a pivot of 0.5, the point is the
  // parent's middle.
  return parent.position + parent.size * glm::mix(anchors.min, anchors.max, pivot.point);
}

Rect RectOf(const Node& node) {
  const auto* nearest = node.GetInParents<RectTransform>();
  return nearest ? nearest->GetRect() : Rect();
}

}  // namespace engine
