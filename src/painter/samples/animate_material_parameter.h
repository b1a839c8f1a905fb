#pragma once

#include <string>

#include "engine/render/mesh_renderer.h"

namespace painter {

/// A sample that swings one number of a renderer's shared material back and forth, for all who use that material.
class AnimateMaterialParameter : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

 private:
  void OnEnable() override { StartSwinging(); }
  void OnStart() override { StartSwinging(); }
  void OnDisable() override { routine.Stop(); }
  void StartSwinging();
  engine::Task SwingForever();
  engine::Task Swing(float start, float end);

  engine::Ref<engine::MeshRenderer> renderer;
  std::string parameterName;
  float from = 0;
  float to = 0;
  /// Seconds for one way.
  float time = 0;
  engine::Curve curve;
  engine::Routine routine;
};

}  // namespace painter
