/*
 * Clears a node's children, and finds the largest uniform scale at which one box fits another's
 * size.
 */
#include "framework/core/util/transform_tools.h"

namespace framework::TransformTools {

void RemoveAllChildren(engine::Node& parent) {
  // A copy, so changes to the parent's own list cannot disturb the loop.
  const std::vector<engine::Node*> children = parent.Children();
  for (auto child = children.rbegin(); child != children.rend(); ++child) {
    (*child)->SetActive(false);
    (*child)->Destroy();
  }
}

float Calculate3DObjectScale(const engine::Bounds& object, const engine::Bounds& border) {
  float scale = engine::kInfinity;
  // An object of 2, 4, 0 in a border of 4, 4, 1 gives ratios 2 and 1, so the scale is 1.
  for (int axis = 0; axis < 3; ++axis) {
    if (object.Size()[axis] != 0) scale = std::min(scale, std::abs(border.Size()[axis] / object.Size()[axis]));
  }
  return scale == engine::kInfinity ? 1 : scale;
}

}  // namespace framework::TransformTools
