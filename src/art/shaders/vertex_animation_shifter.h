#pragma once

#include "engine/render/mesh_renderer.h"

namespace art {

/// Gives one instance of a mesh that its shader animates a phase of its own, so that neighbours do not move in step.
class VertexAnimationShifter : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void OnReset() override { filter = GetNode()->Get<engine::MeshRenderer>(); }

  /// Writes the phase into z of the fourth texture coordinates of the renderer's own copy of the mesh.
  void SetOffset(int value);

 private:
  void OnWake() override;

  engine::Ref<engine::MeshRenderer> filter;
  /// 0 or less for a random one.
  int offset = 0;
};

}  // namespace art
