#pragma once

#include "engine/render/mesh.h"
#include "engine/scene/node.h"

namespace art {

/// Tells whether a blade has cut deep enough into a model.
struct DepthIntersection {
  /// True when the mesh reaches further than `requiredDepth` to both sides of the blade's own YZ plane. Only vertices
  /// within `maxDistance` of the blade's origin count.
  static bool Intersect(const engine::Node& intersectionTransform, const engine::Node& modelTransform,
                        const engine::Mesh& mesh, float requiredDepth, float maxDistance);
};

}  // namespace art
