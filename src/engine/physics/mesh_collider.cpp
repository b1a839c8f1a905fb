/*
 * Builds a collider's shape from the mesh's triangles at the given scale, either as a hull or as
 * the triangles themselves.
 */
#include "engine/physics/mesh_collider.h"

#include "engine/physics/internal/shape.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"

namespace engine {

void MeshCollider::Describe(Fields& fields) {
  Collider::Describe(fields);
  fields("mesh", mesh);
  fields("convex", convex);
}

internal::Shape MeshCollider::MakeShape(Vec3 scale) const {
  const auto* renderer = GetNode()->Get<MeshRendererBase>();
  const std::shared_ptr<Mesh>& source = mesh || !renderer ? mesh : renderer->SharedMesh();
  std::vector<Vec3> corners;
  // Indices are unrolled into plain corners across all submeshes. Without a mesh the list stays
  // empty and ends in the error below, which still returns a tiny sphere as a usable shape.
  for (std::size_t i = 0; source && i < source->submeshes.size(); ++i) {
    for (std::uint32_t index : source->submeshes[i]) corners.push_back(source->vertices.at(index) * scale);
  }
  if (corners.size() < 3) {
    LogError("{}: a MeshCollider needs a mesh with triangles", GetNode()->Path());
    return internal::Shape::Sphere(internal::Shape::kLeastSize);
  }
  const bool hull = convex || isTrigger || GetNode()->GetInParents<Rigidbody>();
  return hull ? internal::Shape::Hull(corners) : internal::Shape::Triangles(corners);
}

}  // namespace engine
