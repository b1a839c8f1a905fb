#pragma once

#include <memory>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace engine {
class Animator;
class Camera;
class RenderTexture;
}  // namespace engine

namespace event {

/// The top of a cutscene's template: a little stage with a camera of its own, played over and over.
class CutscenePreview final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  void SetRenderTexture(std::shared_ptr<engine::RenderTexture> texture);
  void Show();
  void Hide();

 private:
  engine::Task Repeat();

  engine::Ref<engine::Animator> targetAnimator;
  /// Scaled seconds from one start to the next.
  float repeatDelay = 10;
  engine::Ref<engine::Camera> targetCamera;
};

}  // namespace event
