/*
 * Takes the mesh's vertices into the blade's space and tracks how far they reach along its X axis
 * on either side.
 */
#include "art/geometry/depth_intersection.h"

#include <algorithm>

namespace art {

bool DepthIntersection::Intersect(const engine::Node& intersectionTransform, const engine::Node& modelTransform,
                                  const engine::Mesh& mesh, float requiredDepth, float maxDistance) {
  const engine::Mat4 toBlade = intersectionTransform.WorldToLocal() * modelTransform.LocalToWorld();
  // A side that no vertex reaches stays at zero, and so fails the test for a depth of zero or
  // more.
  float lowest = 0;
  float highest = 0;
  for (const engine::Vec3& vertex : mesh.vertices) {
    const engine::Vec3 point = engine::TransformPoint(toBlade, vertex);
    if (glm::length(point) > maxDistance) continue;
    lowest = std::min(lowest, point.x);
    highest = std::max(highest, point.x);
    if (lowest < -requiredDepth && highest > requiredDepth) return true;
  }
  return false;
}

}  // namespace art
