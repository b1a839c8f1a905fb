#pragma once

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "painter/model_drawer.h"

namespace painter {

/// A sample that bores into a static or skinned mesh along a node's forward axis while the space bar is down. R resets
/// the brush.
class RayHandler : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void OnDrawGizmos() override;
  /// What one frame with the space bar down does.
  void Paint();

 private:
  void OnWake() override;
  void OnFrame() override;
  void OnDestroy() override;
  void SetUpSurface();

  engine::Ref<ModelDrawer> modelDrawer;
  engine::Ref<engine::Camera> camera;
  engine::Ref<engine::MeshRendererBase> paintableMesh;
  /// Its scale's x is the mark's radius, its z the length of the gizmo.
  engine::Ref<engine::Node> ray;
  float falloff = 0.5f;
  int materialIndex = 0;
  RayDrawerParameters parameters;
};

}  // namespace painter
