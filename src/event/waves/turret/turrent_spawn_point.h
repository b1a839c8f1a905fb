#pragma once

#include "engine/scene/component.h"

namespace event {

/// Where an arena's turret floats, once it is bought.
class TurrentSpawnPoint final : public engine::Component {
 public:
  engine::Vec3 Position() const { return GetNode()->Position(); }
  engine::Quat Rotation() const { return GetNode()->Rotation(); }
};

}  // namespace event
