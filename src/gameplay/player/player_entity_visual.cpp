/*
 * Moves and turns the player's body node, hands skins on to the two weapon views, and lays out
 * rings of marker nodes around the player. The described references must be set before waking,
 * because waking reads the shoulders' offset, and each later rotation starts from that offset. The
 * rings are built on request, from the position and heading that the body has at that moment.
 */
#include "gameplay/player/player_entity_visual.h"

#include "engine/assets/fields.h"
#include "engine/core/format.h"
#include "engine/scene/node.h"
#include "gameplay/weapons/drill_view.h"
#include "gameplay/weapons/hook_view.h"

namespace gameplay {

void PointLine::Describe(engine::Fields& fields) {
  fields("countPoint", countPoint);
  fields("distanceFromPlayer", distanceFromPlayer);
  fields("startDegree", startDegree);
  fields("distanceBetweenPoint", distanceBetweenPoint);
}

void PlayerEntityVisual::Describe(engine::Fields& fields) {
  fields("drillView", drillView);
  fields("hookView", hookView);
  fields("shoulders", shoulders);
  fields("containerPoints", containerPoints);
  fields("distanceBetweenLine", distanceBetweenLine);
  fields("pointLines", pointLines);
}

void PlayerEntityVisual::OnWake() {
  startPosition = GetNode()->Position();
  shouldersOffset = shoulders->LocalPosition();
}

void PlayerEntityVisual::SetupPosition(engine::Vec3 position) { GetNode()->SetPosition(position); }

void PlayerEntityVisual::SetupRotation(engine::Quat rotation) {
  GetNode()->SetRotation(rotation);
  // The offset is turned backwards first, so that the body's own rotation cancels out. With the
  // body rolled by 90 degrees, an offset of (0, 1.6, 0) is rolled back by 90 and then carried
  // upright again. Only the offset is corrected; the shoulders' own rotation is left alone.
  shoulders->SetLocalPosition(glm::inverse(rotation) * shouldersOffset);
}

void PlayerEntityVisual::SetDrillSkin(DrillSkinView& skin) { drillView->UpdateSkin(skin); }

void PlayerEntityVisual::SetHookSkin(HookSkinView& skin) { hookView->UpdateSkin(skin); }

void PlayerEntityVisual::CreatePointsToMove(float distance) {
  // One empty list for each ring, so that the ring's index is valid below and a ring without
  // points still has its list.
  pointToMove.assign(pointLines.size(), {});
  for (std::size_t ring = 0; ring < pointLines.size(); ++ring) {
    const PointLine& line = pointLines[ring];
    // With a distance of 2 and 1.5 between lines, the rings lie at 2, 3.5 and 5.
    const float radius = distanceBetweenLine * static_cast<float>(ring) + distance;
    for (int slot = 0; slot < line.countPoint; ++slot) {
      // A start of 30 degrees and a step of 20 put the points at 30, 50 and 70 degrees from the
      // body's forward direction.
      const engine::Quat yaw =
          engine::Euler(0, line.startDegree + line.distanceBetweenPoint * static_cast<float>(slot), 0);
      engine::Node* point = engine::Node::Create(engine::Format("point{0}{1}", ring, slot), containerPoints);
      point->SetPosition(GetNode()->Position() + yaw * GetNode()->Forward() * radius);
      pointToMove[ring].emplace_back(point);
    }
  }
}

}  // namespace gameplay
