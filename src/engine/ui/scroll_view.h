#pragma once

#include "engine/ui/control.h"

namespace engine {

/// Lets a finger drag and fling `content` inside `viewport`, its parent, which wants a `RectMask`. Content that lies
/// beyond its ends, whoever put it there, springs back; content that is too small to scroll is aligned by its pivot.
class ScrollView : public Control {
 public:
  void Describe(Fields& fields) override;

  RectTransform* Content() const { return content; }
  /// The view's own rectangle unless content names another.
  RectTransform* Viewport() const;

  /// (0, 0) shows the bottom left of the content and (1, 1) its top right; it overshoots while pulled past an end.
  Vec2 NormalizedPosition() const;
  void SetNormalizedPosition(Vec2 position);
  void StopMovement() { velocity = {}; }

  void OnPointerDown(const Pointer& pointer) override;
  void OnPointerHeld(const Pointer& pointer) override;
  void OnPointerUp() override { dragging = false; }
  bool WantsDrag(Vec2 way) const override { return std::abs(way.x) > std::abs(way.y) ? horizontal : vertical; }

  bool horizontal = false;
  bool vertical = false;

 private:
  void OnLateFrame() override;
  Vec2 Axes() const { return Vec2(horizontal, vertical); }
  Rect ContentRect() const;
  Vec2 Overshoot() const;
  void Move(Vec2 way);

  Ref<RectTransform> content;
  Ref<RectTransform> viewport;
  bool dragging = false;
  /// From the finger to the content's anchored position.
  Vec2 grip;
  Vec2 velocity;
};

}  // namespace engine
