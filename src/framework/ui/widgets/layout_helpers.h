#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace engine {
class CanvasGroup;
class RectTransform;
}  // namespace engine

namespace framework {

namespace CanvasGroupTween {
/// Fades the group from the alpha it has. The group owns the tween.
engine::Tween DoAlpha(engine::CanvasGroup& group, float endValue, float duration);
}  // namespace CanvasGroupTween

namespace RectTransformExt {
/// Leaves the rectangle where it is. Does nothing for null.
void SetPivot(engine::RectTransform* rect, engine::Vec2 pivot);
/// Leaves the node where it is. Only x and y of the anchors count.
void SetAnchor(engine::RectTransform& rect, engine::Vec3 anchorMin, engine::Vec3 anchorMax);
}  // namespace RectTransformExt

/// Marks a rectangle whose touch area has been padded by hand. It does nothing itself.
class RaycastPaddingHelper final : public engine::Component {};

}  // namespace framework
