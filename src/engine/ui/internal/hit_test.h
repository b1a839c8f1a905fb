#pragma once

#include <vector>

#include "engine/core/math.h"

namespace engine {
class Canvas;
class Control;
class Node;
}  // namespace engine

namespace engine::internal {

struct Hit {
  Node* node = nullptr;
  Canvas* canvas = nullptr;
};

/// All that would stop a touch at that pixel, topmost first.
std::vector<Hit> HitsAt(Vec2 pixel);
/// The control that such a touch would go to, interactable or not.
Control* ControlAt(Vec2 pixel);
/// The nearest enabled control on this node or above it.
Control* ControlOver(const Node* node);

/// Whole pixels of the screen, spread over a node's rectangle from the middle outwards, that no mask cuts away.
std::vector<Vec2> UnmaskedPixels(const Canvas& canvas, const Node& node);

}  // namespace engine::internal
