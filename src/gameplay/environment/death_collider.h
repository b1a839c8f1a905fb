#pragma once

#include "engine/physics/collision.h"

namespace gameplay {

/// Kills every enemy that enters its trigger. A level needs one beneath it, or an enemy that falls is never counted.
class DeathCollider : public engine::Component, public engine::ITriggerListener {
 public:
  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace gameplay
