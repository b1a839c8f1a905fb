#pragma once

#include "gameplay/environment/broken_part.h"
#include "gameplay/environment/drillable_obstacle.h"

namespace gameplay {

/// A wall across the route, which the drill takes through a series of looks until it collapses.
class WallEntity : public DrillableObstacle {
 public:
  void Describe(engine::Fields& fields) override;

 private:
  void OnStart() override;
  void ShowWear() override { FillLayers(); }
  void Die() override;
  void FillLayers();

  std::vector<BrokenLayer> wallLayers;
  /// Shown when the wall breaks; its template keeps it hidden.
  engine::Ref<engine::Node> brokenRoot;
  BrokenParts pieces;
  float explodeForce = 10;
  float explodeRadius = 5;
};

}  // namespace gameplay
