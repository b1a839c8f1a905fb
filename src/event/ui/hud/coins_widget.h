#pragma once

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace engine {
class Animator;
class CanvasGroup;
class Node;
class RectTransform;
class Text;
}  // namespace engine

namespace event {

/// A "+20" that pops up over a beaten enemy, smaller the further away that is, and switches itself off again.
class CoinsWidget final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  void Init(float sqrDistance, int reward);
  void SetAnchoredPosition(engine::Vec2 position);

  engine::Event<CoinsWidget&> OnAnimationEnd;

 private:
  /// Faded by the animator.
  engine::Ref<engine::CanvasGroup> canvasGroup;
  engine::Ref<engine::Node> rootTransform;
  engine::Ref<engine::Animator> targetAnimator;
  engine::Ref<engine::RectTransform> targetTransform;
  engine::Ref<engine::Text> coinsText;
  float maxScale = 1;
  float minScale = 0.5f;
  /// In square metres.
  float distanceForMaxScale = 2;
  float distanceForMinScale = 10;
  /// Scaled seconds.
  float hideDuration = 1.1f;
};

}  // namespace event
