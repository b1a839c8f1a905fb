#pragma once

#include "engine/core/math.h"

namespace engine {

/// A mirrored mesh has its triangles wound the other way.
inline bool IsMirrored(const Mat4& matrix) { return glm::determinant(Mat3(matrix)) < 0; }

/// Carries normals as `matrix` carries points, up to their length. Unlike an inverse it survives a scale of zero.
inline Mat3 NormalMatrix(const Mat4& matrix) {
  const Mat3 m(matrix);
  const Mat3 cofactors(glm::cross(m[1], m[2]), glm::cross(m[2], m[0]), glm::cross(m[0], m[1]));
  return IsMirrored(matrix) ? -cofactors : cofactors;
}

}  // namespace engine
