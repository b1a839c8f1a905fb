#pragma once

#include "engine/scene/component.h"

namespace engine {

/// Fades or disarms everything on its node and below. What has faded out altogether cannot be touched.
class CanvasGroup : public Component {
 public:
  void Describe(Fields& fields) override {
    fields("alpha", alpha);
    fields("interactable", interactable);
    fields("blocksRaycasts", blocksRaycasts);
  }

  float alpha = 1;
  /// Without it, controls still stop touches but do not answer them.
  bool interactable = true;
  /// Without it, touches pass through.
  bool blocksRaycasts = true;
};

}  // namespace engine
