#pragma once

#include "engine/assets/asset.h"

namespace gameplay {

/// What the behaviours of all enemies share. Distances are metres.
class NpcBehaviourSettings final : public engine::Config {
 public:
  void Describe(engine::Fields& fields) override;

  /// From how far a melee enemy strikes.
  float meleeAttackApproachDistance = 2;
  /// A boss leaves a player in peace who is this near.
  float bossIgnoreAttackDistance = 4;
  /// How far down an enemy looks for ground.
  float maxDistanceToSurface = 20;
  /// The animator's speed during the wind-up of an attack, and at all other times.
  float animationSpeedWhenAttackStart = 0.2f;
  float animationSpeedWhenAttackPoint = 1;
  /// In an event level shooters walk up to this distance first.
  float eventShootDistance = 10;
  /// Coins for a kill in an event level.
  int deathReward = 20;
};

}  // namespace gameplay
