/*
 * Keeps a value within its range and shows it through the anchors of `fill` and `handle`. Dragging
 * turns the pointer's place on the track back into a value and goes through `SetValue` too.
 */
#include "engine/ui/slider.h"

namespace engine {

void Slider::Describe(Fields& fields) {
  Control::Describe(fields);
  fields("value", value);
  fields("minValue", minValue);
  fields("maxValue", maxValue);
  fields("wholeNumbers", wholeNumbers);
  fields("fill", fill);
  fields("handle", handle);
}

void Slider::SetValue(float wanted) {
  const float allowed = std::max(minValue, std::min(maxValue, wholeNumbers ? std::round(wanted) : wanted));
  // `exchange` returns the old value, so setting the same one again raises nothing. Listeners are
  // called last, when the bar already shows the new value.
  const bool changed = std::exchange(value, allowed) != allowed;
  Show();
  if (changed) valueChanged.Raise(value);
}

void Slider::OnPointerHeld(const Pointer& pointer) {
  const RectTransform* moving = handle ? handle : fill;
  const Node& track = moving && moving->GetNode()->Parent() ? *moving->GetNode()->Parent() : *GetNode();
  const Rect rect = RectOf(track);
  // The pointer is in the slider's space but `rect` in the track's, hence the way through world
  // space. On a track from 0 to 200, x = 50 picks the value a quarter of the way up the range.
  const float x = track.InverseTransformPoint(GetNode()->TransformPoint(Vec3(pointer.position, 0))).x;
  SetValue(Lerp(minValue, maxValue, InverseLerp(rect.position.x, rect.Max().x, x)));
}

void Slider::Show() {
  const float share = NormalizedValue();
  if (fill) fill->SetAnchors(Vec2(0), Vec2(share, 1));
  if (handle) handle->SetAnchors(Vec2(share, handle->AnchorMin().y), Vec2(share, handle->AnchorMax().y));
}

}  // namespace engine
