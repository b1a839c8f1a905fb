#pragma once

#include "engine/tween/tweens.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;

/// Tweens of UI fields. The first argument is the tween's owner and the second its target.
namespace tween {

Tween Fade(const Object* owner, CanvasGroup* group, float alpha, float seconds);
Tween Fade(const Object* owner, Graphic* graphic, float alpha, float seconds);
Tween Tint(const Object* owner, Graphic* graphic, Color color, float seconds);
Tween Fill(const Object* owner, Image* image, float amount, float seconds);
Tween MoveAnchored(const Object* owner, RectTransform* rect, Vec2 position, float seconds);
/// Moves along one axis (0 for X, 1 for Y) and leaves the other alone.
Tween MoveAnchoredAxis(const Object* owner, RectTransform* rect, int axis, float position, float seconds);
Tween Resize(const Object* owner, RectTransform* rect, Vec2 sizeDelta, float seconds);

}  // namespace tween
}  // namespace engine
