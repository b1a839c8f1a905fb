#pragma once

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "painter/model_drawer.h"

namespace painter {

/// A sample that paints a mesh with the round brush where the pointer meets a collider.
class BrushHandler : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

 private:
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;
  void MoveBrush();

  engine::Ref<ModelDrawer> modelDrawer;
  engine::Ref<engine::Camera> camera;
  engine::Ref<engine::MeshRenderer> paintableMesh;
  /// Otherwise it paints only while the pointer is down.
  bool alwaysDraw = false;
  ModelDrawerParameters parameters;
  /// Where the pointer was last seen, in pixels.
  engine::Vec2 pointer;
};

}  // namespace painter
