#pragma once

#include "engine/core/math.h"

namespace engine {
class Node;
class ScrollView;
}  // namespace engine

/// Content positions for scroll views. Both bring the layout up to date first.
namespace gameplay::Extentions {

/// The position that brings a child of the content to the viewport's origin, sideways. It also pulls a view that is
/// scrolled past either side back in.
engine::Vec2 GetSnapToPositionToBringChildIntoView(engine::ScrollView& scrollView, const engine::Node& child);

/// The same for a point of the content, along both axes.
engine::Vec2 SnapVertical(const engine::ScrollView& scrollView, engine::Vec2 position);

}  // namespace gameplay::Extentions
