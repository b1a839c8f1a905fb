#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace engine {

/// The components of a tree that its container injects. Of a part that has a `NodeContext` still to be installed,
/// that is only the context, which injects the rest from its own container.
void CollectInjectables(const Node& node, std::vector<Component*>& found);

}  // namespace engine
