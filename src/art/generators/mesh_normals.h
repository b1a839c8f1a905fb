#pragma once

#include "engine/scene/component.h"

namespace art {

/// A gizmo that shows the normals of the mesh on its node.
class MeshNormals : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void OnDrawGizmos() override;

 private:
  bool show = true;
  float size = 1;
};

}  // namespace art
