#pragma once

#include "engine/scene/component.h"

namespace event {

/// Marks a node as a point of an enemy's path.
class PathPoint final : public engine::Component {};

}  // namespace event
