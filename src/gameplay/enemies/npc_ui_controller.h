#pragma once

#include "engine/scene/component.h"

namespace engine {
class CanvasGroup;
class Image;
}  // namespace engine

namespace gameplay {

/// The ring over an enemy that fills while it winds up; the blow lands when it is full.
class NpcUiController final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  void ActivateAttack(bool isActive);
  /// From 0 to 1.
  void UpdateAttackProgress(float progress);

 private:
  engine::Ref<engine::CanvasGroup> attackCG;
  float fadeInOutDuration = 0;
  engine::Ref<engine::Image> attackProgressImage;
  bool activated = false;
};

}  // namespace gameplay
