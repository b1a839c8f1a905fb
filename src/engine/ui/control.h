#pragma once

#include "engine/scene/component.h"
#include "engine/ui/rect_transform.h"

namespace engine {

/// A finger on a control, in the space of the control's node.
struct Pointer {
  Vec2 position;
  /// Whether a touch there would still land on this control.
  bool inside = true;
};

/// Something that answers touches on its node's rectangle, and on the raycast targets below it. One finger holds it
/// at a time, and every `OnPointerDown` is followed by an `OnPointerUp` for as long as it lives.
class Control : public Component {
 public:
  void Describe(Fields& fields) override;
  int WakeOrder() const override { return kEngineOrder; }

  /// Whether it is switched on and `interactable`, along with every group above it.
  bool IsInteractable() const;

  virtual void OnPointerDown(const Pointer&) {}
  /// Every frame while the finger stays down, moved or not.
  virtual void OnPointerHeld(const Pointer&) {}
  virtual void OnPointerUp() {}
  /// After `OnPointerUp`, if the finger was lifted on it.
  virtual void OnPointerClick() {}
  /// Whether a finger that has come this way, in canvas units, is this control's business. If it is not, the nearest
  /// control above that wants it takes the finger over.
  virtual bool WantsDrag(Vec2 /*way*/) const { return false; }

  bool interactable = true;
  /// Extra room around the rectangle that counts as a touch on it.
  Insets touchMargin;
};

}  // namespace engine
