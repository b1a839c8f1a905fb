#pragma once

#include "engine/core/math.h"
#include "engine/scene/node.h"

namespace framework::SceneObjectTools {

/// The world box around the meshes on a node and its active descendants; without any, a point at the origin.
engine::Bounds GetObjectBounds(engine::Node& node);

}  // namespace framework::SceneObjectTools
