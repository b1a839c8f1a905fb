#include "engine/render/frustum.h"

#include <algorithm>

namespace engine {

Frustum::Frustum(const Mat4& viewProjection) {
  const Mat4 rows = glm::transpose(viewProjection);
  for (int axis = 0; axis < 3; ++axis) {
    planes[2 * axis] = rows[3] + rows[axis];
    planes[2 * axis + 1] = rows[3] - rows[axis];
  }
}

bool Frustum::Intersects(const Bounds& box) const {
  const Vec3 center = box.Center();
  const Vec3 extents = box.Extents();
  return !box.IsEmpty() && std::ranges::all_of(planes, [&](const Vec4& plane) {
    const Vec3 normal(plane);
    return glm::dot(normal, center) + glm::dot(glm::abs(normal), extents) + plane.w >= 0;
  });
}

}  // namespace engine
