/*
 * Works out the volume's planes and corners once, then tests boxes against them. `Intersects`
 * looks for a plane with the whole box outside it, and `Overlaps` adds the reverse, a side of the
 * box with all the corners beyond it.
 */
#include "engine/render/frustum.h"

#include <algorithm>

namespace engine {

Frustum::Frustum(const Mat4& viewProjection) {
  // glm indexes by column, so the transpose gives access to rows. Clip space keeps -w <= x <= w,
  // which yields the planes w + x >= 0 and w - x >= 0, and likewise for y and z.
  const Mat4 rows = glm::transpose(viewProjection);
  for (int axis = 0; axis < 3; ++axis) {
    planes[2 * axis] = rows[3] + rows[axis];
    planes[2 * axis + 1] = rows[3] - rows[axis];
  }
  const Mat4 toWorld = glm::inverse(viewProjection);
  for (std::size_t i = 0; i < corners.size(); ++i) {
    // The bits of `i` choose a corner of the clip cube; dividing by w then undoes the perspective.
    const Vec4 corner = toWorld * Vec4(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1, 1);
    corners[i] = Vec3(corner) / corner.w;
  }
}

bool Frustum::Intersects(const Bounds& box) const {
  const Vec3 center = box.Center();
  const Vec3 extents = box.Extents();
  return !box.IsEmpty() && std::ranges::all_of(planes, [&](const Vec4& plane) {
    const Vec3 normal(plane);
    // Tests the box's farthest point along the normal: if even that is outside, all of it is. Only
    // the sign counts, so the planes need no normalizing.
    return glm::dot(normal, center) + glm::dot(glm::abs(normal), extents) + plane.w >= 0;
  });
}

bool Frustum::Overlaps(const Bounds& box) const {
  if (!Intersects(box)) return false;
  for (int axis = 0; axis < 3; ++axis) {
    if (std::ranges::all_of(corners, [&](const Vec3& corner) { return corner[axis] < box.min[axis]; })) return false;
    if (std::ranges::all_of(corners, [&](const Vec3& corner) { return corner[axis] > box.max[axis]; })) return false;
  }
  return true;
}

}  // namespace engine
