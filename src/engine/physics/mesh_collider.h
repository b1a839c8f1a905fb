#pragma once

#include <memory>

#include "engine/physics/collider.h"

namespace engine {

class Mesh;

/// Collides with a mesh's triangles, or with the hull around them. Triangles have no inside, so they suit scenery only:
/// a trigger, and a collider of a `Rigidbody`, always use the hull.
class MeshCollider : public Collider {
 public:
  void Describe(Fields& fields) override;

  /// Left out, it is the mesh that the node draws.
  std::shared_ptr<Mesh> mesh;
  bool convex = false;

 private:
  internal::Shape MakeShape(Vec3 scale) const override;
};

}  // namespace engine
