#pragma once

#include <memory>

#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"

namespace event {

/// The plain and the improved mesh of the turret, or of its bullet.
struct TurretLooks {
  void Describe(engine::Fields& fields) {
    fields("targetRenderer", targetRenderer);
    fields("baseTurret", baseTurret);
    fields("improveMesh", improveMesh);
  }
  void Show(bool improved) const { targetRenderer->SetSharedMesh(improved ? improveMesh : baseTurret); }

  engine::Ref<engine::MeshRenderer> targetRenderer;
  std::shared_ptr<engine::Mesh> baseTurret;
  std::shared_ptr<engine::Mesh> improveMesh;
};

}  // namespace event
