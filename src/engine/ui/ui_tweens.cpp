/*
 * Builds each tween from a getter and a setter on one UI object, which is also named as the
 * tween's target. Plain members are written directly through `ToField`, while a rectangle's
 * position and size go through its setters, because those also place the node.
 */
#include "engine/ui/ui_tweens.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"

namespace engine::tween {
namespace {

/// Tweens the member that `field` picks out of the target.
template <class Target, class T, class Pick>
Tween ToField(const Object* owner, Target* target, Pick field, T to, float seconds) {
  // The lambdas capture this by value, since the tween goes on using them after this function has
  // returned.
  const Ref<Target> held = target;
  // One callable serves for both reading and writing, so `field` must return a reference to the
  // member.
  return To(owner, [=] { return field(*held); }, [=](T value) { field(*held) = value; }, to, seconds).Targeting(target);
}

Tween ToProperty(const Object* owner, Ref<RectTransform> rect, Vec2 (RectTransform::*get)() const,
                 void (RectTransform::*set)(Vec2), Vec2 to, float seconds) {
  return To(
             owner, [=] { return (*rect.*get)(); }, [=](Vec2 value) { (*rect.*set)(value); }, to, seconds)
      .Targeting(rect);
}

}  // namespace

Tween Fade(const Object* owner, CanvasGroup* group, float alpha, float seconds) {
  return ToField(owner, group, std::mem_fn(&CanvasGroup::alpha), alpha, seconds);
}

Tween Fade(const Object* owner, Graphic* graphic, float alpha, float seconds) {
  // The `float&` is needed: without it the lambda would return a copy, which the setter can't
  // assign to.
  return ToField(owner, graphic, [](Graphic& target) -> float& { return target.color.a; }, alpha, seconds);
}

Tween Tint(const Object* owner, Graphic* graphic, Color color, float seconds) {
  return ToField(owner, graphic, std::mem_fn(&Graphic::color), color, seconds);
}

Tween Fill(const Object* owner, Image* image, float amount, float seconds) {
  return ToField(owner, image, std::mem_fn(&Image::fillAmount), amount, seconds);
}

Tween MoveAnchored(const Object* owner, RectTransform* rect, Vec2 position, float seconds) {
  return ToProperty(owner, rect, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition, position,
                    seconds);
}

Tween MoveAnchoredAxis(const Object* owner, RectTransform* rect, int axis, float position, float seconds) {
  const Ref<RectTransform> held = rect;
  const auto set = [=](float value) {
    // Read afresh at each step, so that something else can move the other axis meanwhile. With the
    // node at (10, 20), axis 1 and value 25 give (10, 25).
    Vec2 moved = held->AnchoredPosition();
    moved[axis] = value;
    held->SetAnchoredPosition(moved);
  };
  return To(owner, [=] { return held->AnchoredPosition()[axis]; }, set, position, seconds).Targeting(rect);
}

Tween Resize(const Object* owner, RectTransform* rect, Vec2 sizeDelta, float seconds) {
  return ToProperty(owner, rect, &RectTransform::SizeDelta, &RectTransform::SetSizeDelta, sizeDelta, seconds);
}

}  // namespace engine::tween
