#pragma once

#include "engine/scene/layers.h"

namespace engine::internal {

/// All that decides which pairs of things in the world meet.
struct Role {
  enum class Kind { Scenery, Kinematic, Dynamic, Trigger, Mover };

  /// The same either way round, as the layers that meet are: the broadphase asks it of a pair in whichever order the
  /// two happen to come, and counts on the answer never changing while both are in the world.
  bool Meets(const Role& other) const;
  /// Part of a figure that the solver does not move. No two of these ever meet.
  bool InCrowd() const { return figure && kind != Kind::Dynamic; }

  Kind kind = Kind::Scenery;
  LayerMask layers;
  LayerMask meetsLayers;
  /// The instance id of the topmost `Rigidbody` at or above it, or 0.
  int assembly = 0;
  /// Part of a figure that walks or can go limp.
  bool figure = false;
};

inline bool Role::Meets(const Role& other) const {
  const auto either = [&](Kind wanted) { return kind == wanted || other.kind == wanted; };
  if (InCrowd() && other.InCrowd()) return false;
  // Both ways round: a body may pass through more than its layer does.
  if ((meetsLayers & other.layers).bits == 0 || (other.meetsLayers & layers).bits == 0) return false;
  if (either(Kind::Mover)) return either(Kind::Trigger);
  if (kind == Kind::Dynamic && other.kind == Kind::Dynamic) return true;
  return assembly != other.assembly;
}

}  // namespace engine::internal
