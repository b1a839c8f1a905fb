#pragma once

#include "engine/physics/collider.h"

namespace engine {

/// Walks its node, whose origin is at the feet, over scenery: it slides along walls, takes low steps, falls off edges
/// and edges past other movers. It stays upright however the node is turned.
///
/// As a collider it only sets off triggers. Bodies and queries pass through it, to reach the limbs inside.
class CharacterMover : public CapsuleCollider {
 public:
  CharacterMover();
  void Describe(Fields& fields) override;

  /// Moves for this frame at a horizontal velocity, and falls. Does nothing while the mover is off.
  void SimpleMove(Vec3 velocity);
  /// Whether the last move ended on the ground.
  bool IsGrounded() const { return grounded; }

  /// The highest ledge that it walks up or down without stopping or falling.
  float stepHeight = 0.3f;

 private:
  void OnEnable() override;
  Vec3 AvoidOthers(Vec3 feet, Vec3 step) const;
  Vec3 Slide(Vec3 feet, Vec3 step) const;
  Vec3 Descend(Vec3 feet, float drop);

  float fallSpeed = 0;
  bool grounded = false;
};

}  // namespace engine
