#pragma once

#include "engine/ui/control.h"

namespace engine {

/// A value shown as a bar that grows from the left; a progress bar unless it is `interactable`. It moves the anchors of
/// `fill` and `handle`, so each runs across its own parent.
class Slider : public Control {
 public:
  void Describe(Fields& fields) override;
  void OnFieldsChanged() override { Show(); }

  float Value() const { return value; }
  /// Clamps it, and raises `valueChanged` if that is news.
  void SetValue(float value);
  float NormalizedValue() const { return InverseLerp(minValue, maxValue, value); }

  void OnPointerDown(const Pointer& pointer) override { OnPointerHeld(pointer); }
  void OnPointerHeld(const Pointer& pointer) override;
  bool WantsDrag(Vec2) const override { return true; }

  Event<float> valueChanged;
  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;

 private:
  void OnEnable() override { Show(); }
  void Show();

  float value = 0;
  Ref<RectTransform> fill;
  Ref<RectTransform> handle;
};

}  // namespace engine
