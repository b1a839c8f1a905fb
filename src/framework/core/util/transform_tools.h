#pragma once

#include "engine/core/math.h"
#include "engine/scene/node.h"

namespace framework::TransformTools {

/// Switches every child off at once and destroys it at the end of the frame.
void RemoveAllChildren(engine::Node& parent);

/// The uniform scale at which an object just fits inside a border. An axis along which it is flat sets no limit.
float Calculate3DObjectScale(const engine::Bounds& object, const engine::Bounds& border);

}  // namespace framework::TransformTools
