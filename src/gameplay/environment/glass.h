#pragma once

#include "engine/physics/collision.h"
#include "gameplay/environment/broken_part.h"

namespace gameplay {

/// A pane that shatters when anything but a wall or a floor enters its trigger. Weapons cannot aim at it.
class Glass : public engine::Component, public engine::ITriggerListener {
 public:
  void Describe(engine::Fields& fields) override;
  void OnTriggerEnter(engine::Collider& other) override;

  bool IsAlive() const { return isAlive; }

 private:
  void OnWake() override { isAlive = true; }
  void Shatter(engine::Vec3 position);

  engine::Ref<engine::Collider> targetCollider;
  engine::Ref<engine::Renderer> targetRenderer;
  engine::Ref<engine::Node> brokenRoot;
  BrokenParts brokenParts;
  float explosionForce = 100;
  float explosionRadius = 5;
  bool isAlive = false;
};

}  // namespace gameplay
