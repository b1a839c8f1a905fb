#pragma once

#include "engine/ui/control.h"

namespace engine {

class Image;

/// Raises `clicked` when a finger that came down on it is lifted on it. While pressed it is drawn sunken, with all
/// that is on it; its node does not move, so tweens and animators are free to.
class Button : public Control {
 public:
  void Describe(Fields& fields) override;

  /// The one that content names as "image", else the first on its node or below.
  Image* GetImage() const;
  /// From 0 at rest to 1 when fully down.
  float Depth() const { return depth; }

  void OnPointerDown(const Pointer& pointer) override;
  void OnPointerHeld(const Pointer& pointer) override { pressed = pointer.inside; }
  void OnPointerUp() override { pressed = false; }
  void OnPointerClick() override;

  Event<> clicked;
  /// How far it sinks, in canvas units, and how far it shrinks.
  float sink = 8;
  float pressedScale = 0.95f;
  /// Multiplies its colours while it is not `interactable`.
  Color disabledTint = kWhite;

 private:
  void OnFrame() override;
  void OnDisable() override { depth = 0; }

  Ref<Image> image;
  bool pressed = false;
  float depth = 0;
};

}  // namespace engine
