/*
 * Shows a wall's wear by switching layers and, on death, replaces it with scattered pieces.
 */
#include "gameplay/environment/wall_entity.h"

#include "engine/physics/collider.h"

namespace gameplay {

void WallEntity::Describe(engine::Fields& fields) {
  DrillableObstacle::Describe(fields);
  fields("wallLayers", wallLayers);
  fields("brokenRoot", brokenRoot);
  fields("pieces", pieces);
  fields("explodeForce", explodeForce);
  fields("explodeRadius", explodeRadius);
}

void WallEntity::OnStart() {
  DrillableObstacle::OnStart();
  // Without this the wall would not match its health until the first wear.
  FillLayers();
}

void WallEntity::FillLayers() { ShowLayers(wallLayers, Fraction()); }

void WallEntity::Die() {
  SetAlive(false);
  // Left on, they would stop touches, throws and enemies at the empty gap.
  for (engine::Collider* collider : GetNode()->GetAll<engine::Collider>()) collider->SetEnabled(false);
  if (brokenRoot) brokenRoot->SetActive(true);
  // The burst starts at the drill point, after the root holding the broken look is on.
  Scatter(pieces, explodeForce, drillPoint->Position(), explodeRadius);
  Triggered();
}

}  // namespace gameplay
