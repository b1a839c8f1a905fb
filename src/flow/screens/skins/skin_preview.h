#pragma once

#include <memory>

#include "engine/render/camera.h"
#include "engine/scene/template.h"

namespace flow {

/// A small studio, far from the level, whose camera films one model for a panel to show.
class SkinPreview final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  /// Replaces the model with a copy of this template; null leaves the studio empty.
  void UpdatePreview(const engine::Template* model);
  void Show() { GetNode()->SetActive(true); }
  void Hide() { GetNode()->SetActive(false); }

  /// Made on first use, since the studio sleeps until a panel shows it.
  const std::shared_ptr<engine::RenderTexture>& RenderTexture();
  void SetRenderTexture(std::shared_ptr<engine::RenderTexture> texture);

 private:
  void OnWake() override { RenderTexture(); }

  engine::Ref<engine::Camera> targetCamera;
  engine::Ref<engine::Node> skinParent;
  engine::Ref<engine::Node> spawnedPreview;
};

}  // namespace flow
